/*
 * Exercises the address-book screen for building-process participants (Tf_bouwers) and the static
 * criteria builder RecordBrowser::voeg_sqlstringstatement_toe. The fixture seeds the register's
 * adressen table through its own LocalDatabase connection and builds the screen with FormActivate.
 * It then reads rows back ordered by id, so a test can compare what the screen stored with what it
 * shows. Searches, steps, saves and deletes are driven by calling the screen's button handlers
 * directly. Messages and dialog answers go through Dialogs::Script, which the tests reset before
 * each action whose messages they count.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "advstringgrid.h"
#include "common/tekst_datum.h"
#include "localquery.h"
#include "project/u_bouwers.h"
#include "projectinfo_fixture.h"

// The typed text is split on '|' into alternatives, and each non-empty alternative becomes one
// bound like term. The terms are joined with " or " inside one outer pair of parentheses. For
// "bouw|*jan" the bound values are %BOUW% then JAN%, so the expected sql is two copies of term
// joined by " or ". Blank or separator-only input gives no values at all.
TEST(RecordBrowserCriteria, AlternativesAndStartsWithBecomeBoundLikeTerms)
{
    const QString term = "(upper(naam) like ? escape '\\')";
    // For "ja*n*" only the first '*' is taken as the starts-with marker: it is removed and the
    // trailing % is dropped. The second '*' stays in the pattern, giving JAN*%.
    const struct {
        const char* tekst;
        QStringList patronen; // empty: no criterion
    } gevallen[] = {
        {"", {}},
        {"   ", {}},
        {"|", {}},
        {"bouw", {"%BOUW%"}},
        {"bouw|*jan", {"%BOUW%", "JAN%"}},
        {"jan*", {"JAN%"}}, // the first "*" anywhere makes a starts-with match
        {"ja*n*", {"JAN*%"}},
        {"a|", {"%A%"}},                    // a trailing empty alternative is ignored
        {"O\"Brien", {"%O#@BRIEN%"}},       // compared in the stored, escaped form
        {"50%_a\\b", {"%50\\%\\_A\\\\B%"}}, // like wildcards match themselves
        {"café", {"%CAFé%"}},               // only a to z change case, as in the database
    };
    for (const auto& g : gevallen) {
        const RecordBrowser::Zoekterm t =
            RecordBrowser::voeg_sqlstringstatement_toe("naam", QString::fromUtf8(g.tekst));
        QStringList patronen;
        for (const QVariant& v : t.waarden)
            patronen << v.toString();
        EXPECT_EQ(patronen, g.patronen) << g.tekst;
        QStringList termen;
        for (qsizetype i = 0; i < g.patronen.size(); ++i)
            termen << term;
        // A case without patterns expects a null QString rather than "()", so no criterion is
        // added at all. Otherwise n patterns give n copies of term inside one pair of parentheses.
        EXPECT_EQ(t.sql, g.patronen.isEmpty() ? QString() : "(" + termen.join(" or ") + ")")
            << g.tekst;
    }
}

// Fixture for Tf_bouwers on an empty register made by maakRegister. f owns the screen and is reset
// in TearDown before the base fixture tears down, so the screen is destroyed while the shared
// objects it uses still exist.
class BouwersTest : public ProjectinfoTest {
protected:
    std::unique_ptr<Tf_bouwers> f;
    QString register_;

    void SetUp() override
    {
        ProjectinfoTest::SetUp();
        register_ = maakRegister({});
    }
    void TearDown() override
    {
        f.reset();
        ProjectinfoTest::TearDown();
    }
    // Address-book rows (profession, name, place) stored as the program stores them.
    void adressen(const QList<QStringList>& rijen)
    {
        // Each helper opens its own connection to the register file instead of going through the
        // screen, so stored rows are checked independently of what the screen shows.
        LocalDatabase db;
        ASSERT_TRUE(db.open(register_));
        // Each row needs at least three entries. The profession is stored as given, while name and
        // place go through tekst::schone. The address is "straat " plus the raw name, so every
        // seeded row has a non-empty address.
        for (const QStringList& a : rijen)
            sql(db, "insert into adressen (beroep, naam, plaats, adres) values (?, ?, ?, ?)",
                {a[0], tekst::schone(a[1]), tekst::schone(a[2]), "straat " + a[1]});
    }
    Tf_bouwers& scherm()
    {
        // Calling scherm again replaces any earlier screen. FormActivate runs before any handler
        // is used, as when the form is shown.
        f = std::make_unique<Tf_bouwers>();
        f->FormActivate();
        return *f;
    }
    // Stored rows as "name|place", ordered by id.
    QStringList opgeslagen(const QString& beroep = "opdrachtgever")
    {
        LocalDatabase db;
        EXPECT_TRUE(db.open(register_));
        LocalQuery q(db);
        // Ordering by id gives insertion order, so tests can compare positions, such as value(1)
        // for the second saved row.
        q.add("select naam, plaats from adressen where beroep = ? order by id");
        q.bindValue(0, beroep);
        EXPECT_TRUE(q.open());
        QStringList uit;
        // LocalQuery records are addressed from 1 through setRecNo, so the loop runs from 1 up to
        // and including recordCount.
        for (int i = 1; i <= q.recordCount(); ++i) {
            q.setRecNo(i);
            uit << q.asString("naam") + "|" + q.asString("plaats");
        }
        return uit;
    }
    // Steps from the first to the last row and returns the names shown.
    QStringList doorlopen()
    {
        QStringList namen;
        // The walk ends as soon as any new message appears, either no match or the last record
        // reached. The count taken here is the baseline. If eerste_record_buttonClick leaves no
        // open result, the empty list is returned.
        const qsizetype meldingen = Dialogs::Script::messages().size();
        f->eerste_record_buttonClick();
        if (!f->resultaat_open())
            return namen;
        namen << f->ComboBox2->currentText();
        // Stepping once past the last row shows it again without a message, so a name equal to the
        // previous one is not added again. For rows A, B, C this gives A, B, C, a silent repeat of
        // C, then the message that ends the loop.
        while (Dialogs::Script::messages().size() == meldingen) {
            f->volgende_record_buttonClick();
            if (Dialogs::Script::messages().size() == meldingen &&
                f->ComboBox2->currentText() != namen.last())
                namen << f->ComboBox2->currentText();
        }
        return namen;
    }
    // Row 0 of the grid model holds the column titles, so a column is found by its title. The
    // function returns -1 when no title matches.
    static int kolom(const GridModel& g, const QString& naam)
    {
        for (int c = 0; c < g.colCount(); ++c)
            if (g.cell(c, 0) == naam)
                return c;
        return -1;
    }
    void invullen(const QString& naam, const QString& plaats)
    {
        f->ComboBox2->setEditText(naam);
        f->ComboBox5->setEditText(plaats);
    }
};

// The row with another profession must never appear. The expected lists are not in insertion
// order, so they also fix the order in which a result is stepped through.
TEST_F(BouwersTest, CriteriaSearchWithAlternativesStartsWithAndSeveralFields)
{
    adressen({{"opdrachtgever", "Bouwbedrijf Jansen", "Zwolle"},
              {"opdrachtgever", "jansen vastgoed", "Kampen"},
              {"opdrachtgever", "Gemeente Zwolle", "Zwolle"},
              {"opdrachtgever", "De Vries BOUW", "Deventer"},
              {"architect", "Jansen Architecten", "Zwolle"}});
    scherm();
    const struct {
        const char* naam;
        const char* plaats;
        QStringList gevonden;
    } gevallen[] = {
        // Contains "bouw" or starts with "jan", whatever the case; other professions never.
        {"bouw|*JAN", "", {"Bouwbedrijf Jansen", "De Vries BOUW", "jansen vastgoed"}},
        {"vastgoed*", "", {}},                        // a trailing "*" is a starts-with match too
        {"jansen", "zwolle", {"Bouwbedrijf Jansen"}}, // both fields must hold
        {"", "zwolle|kampen", {"Bouwbedrijf Jansen", "Gemeente Zwolle", "jansen vastgoed"}},
        // Typed text stays text.
        {"x\") or 1=1 --", "", {}},
        {"%", "", {}},
    };
    for (const auto& g : gevallen) {
        // The fields are emptied first so the previous case's name or place does not remain as an
        // extra criterion.
        f->velden_leegmaken_buttonClick();
        invullen(g.naam, g.plaats);
        // Resetting after filling the fields means only the messages raised by the walk itself are
        // compared.
        Dialogs::Script::reset();
        EXPECT_EQ(doorlopen(), g.gevonden) << g.naam << " / " << g.plaats;
        // With no match there must be exactly one message and no open result, so a later step or
        // save does not act on stale rows.
        if (g.gevonden.isEmpty()) {
            EXPECT_EQ(Dialogs::Script::messages(),
                      QStringList{"er zijn geen opdrachtgevers aanwezig die aan Uw zoekcriteria "
                                  "voldoen"});
            EXPECT_FALSE(f->resultaat_open());
        }
    }
}

// With nothing stored, the first step only reports that. Then three rows are seeded and each step
// of the table is checked for the name shown and the single message it may raise.
TEST_F(BouwersTest, SteppingPastTheFirstAndLastRowSaysSo)
{
    scherm();
    // Nothing stored: the step says so and leaves no result, so a typed name can be saved.
    f->eerste_record_buttonClick();
    // Messages are not reset before this check, so this must be the first message the fixture's
    // script has recorded.
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList{"Er zijn nog geen opdrachtgevers ingevoerd"});
    EXPECT_FALSE(f->resultaat_open());

    adressen(
        {{"opdrachtgever", "A", "X"}, {"opdrachtgever", "B", "X"}, {"opdrachtgever", "C", "X"}});
    Dialogs::Script::reset();
    const QString eerste = "U heeft het eerste record bereikt";
    const QString laatste = "U heeft het laatste record bereikt";
    // The table encodes how the ends behave. At the first row, vorige reports at once. At the last
    // row, one more volgende shows the last row again silently, and only the following one reports
    // the end. The very first vorige, with no result yet, runs the search and shows the first row.
    const struct {
        // A pointer to a member function lets each row of the table name the handler to call.
        void (Tf_bouwers::*stap)();
        const char* naam;
        QString melding;
    } stappen[] = {
        {&Tf_bouwers::vorige_record_buttonClick, "A", {}}, // no result yet: search, first row
        {&Tf_bouwers::vorige_record_buttonClick, "A", eerste},
        {&Tf_bouwers::volgende_record_buttonClick, "B", {}},
        {&Tf_bouwers::volgende_record_buttonClick, "C", {}},
        {&Tf_bouwers::volgende_record_buttonClick, "C", {}}, // once more shows the last again
        {&Tf_bouwers::volgende_record_buttonClick, "C", laatste},
        {&Tf_bouwers::vorige_record_buttonClick, "B", {}},
        {&Tf_bouwers::laatste_record_buttonClick, "C", {}},
        {&Tf_bouwers::volgende_record_buttonClick, "C", laatste},
        {&Tf_bouwers::eerste_record_buttonClick, "A", {}},
        {&Tf_bouwers::vorige_record_buttonClick, "A", eerste},
    };
    int i = 0;
    // Each step starts from a clean script, so the expected list holds only that step's message.
    for (const auto& s : stappen) {
        Dialogs::Script::reset();
        (f.get()->*s.stap)();
        EXPECT_EQ(f->ComboBox2->currentText(), s.naam) << "step " << i;
        EXPECT_EQ(Dialogs::Script::messages(),
                  s.melding.isEmpty() ? QStringList() : QStringList{s.melding})
            << "step " << i;
        ++i;
    }
    // A row is shown after stepping, so deleting is possible here. This contrasts with the
    // disabled button after a deletion in the delete test.
    EXPECT_TRUE(f->verwijderen_record_button->isEnabled());
}

TEST_F(BouwersTest, SavingInsertsOnceAndUpdatesTheShownRow)
{
    adressen({{"architect", "Studio Noord", "Zwolle"}});
    scherm();
    // Required fields.
    f->toevoegen_wijzigen_buttonClick();
    // Each save stops at the first missing field. The click with empty fields reports the name,
    // and the click with only a name reports the place. Both messages accumulate because nothing
    // is reset between the clicks.
    invullen("Studio Noord", "");
    f->toevoegen_wijzigen_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages(),
              (QStringList{"U dient een naam in te voeren", "U dient een plaats in te voeren"}));

    // A new client; the id shown is the new row's own key.
    invullen("Studio Noord", "Zwolle");
    // ComboBox6 gets a value only to show that the save succeeds with it. The value is not read
    // back.
    f->ComboBox6->setEditText("038-1234567");
    Dialogs::Script::reset();
    f->toevoegen_wijzigen_buttonClick();
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty());
    EXPECT_EQ(opgeslagen(), QStringList{"Studio Noord|Zwolle"});
    // The register already holds the architect row with id 1, so "2" proves the edit shows the key
    // of the newly inserted row.
    EXPECT_EQ(f->Edit1->text(), "2");
    EXPECT_FALSE(f->resultaat_open());

    // Saving again, or the same name and place in other letters, is refused; another place is
    // a participant of its own.
    const struct {
        const char* naam;
        const char* plaats;
        bool geweigerd;
    } gevallen[] = {{"Studio Noord", "Zwolle", true},
                    {"STUDIO noord", "zWOLLE", true},
                    {"Studio Noord", "Kampen", false}};
    // A save is refused when the same name and place already exist for this profession, compared
    // without regard to case. The architect row with the same name and place did not block the
    // first save, and a different place is accepted as a new row.
    for (const auto& g : gevallen) {
        invullen(g.naam, g.plaats);
        Dialogs::Script::reset();
        f->toevoegen_wijzigen_buttonClick();
        EXPECT_EQ(Dialogs::Script::messages(),
                  g.geweigerd ? QStringList{"Deze naam is al ingevoerd als opdrachtgever"}
                              : QStringList())
            << g.naam << " " << g.plaats;
        // value(0) yields a default entry when no dialog was shown, so an accepted save expects an
        // empty caption.
        EXPECT_EQ(Dialogs::Script::shown().value(0).caption, g.geweigerd ? "informatie" : "");
    }
    EXPECT_EQ(opgeslagen(), (QStringList{"Studio Noord|Zwolle", "Studio Noord|Kampen"}));

    // A shown client is changed in place and the screen is left without a result.
    f->velden_leegmaken_buttonClick();
    // The place is typed in lower case as a search criterion. The row found shows the stored
    // spelling, and changing the address and saving must update that row rather than add a third.
    f->ComboBox5->setEditText("kampen");
    f->eerste_record_buttonClick();
    ASSERT_EQ(f->ComboBox5->currentText(), "Kampen");
    f->ComboBox3->setEditText("Dorpsstraat 1");
    f->toevoegen_wijzigen_buttonClick();
    EXPECT_FALSE(f->resultaat_open());
    EXPECT_EQ(opgeslagen(), (QStringList{"Studio Noord|Zwolle", "Studio Noord|Kampen"}));
    f->velden_leegmaken_buttonClick();
    // Searching on part of the new address finds the changed row, which shows that the address was
    // written to the shown row.
    f->ComboBox3->setEditText("dorps");
    f->eerste_record_buttonClick();
    EXPECT_EQ(f->ComboBox5->currentText(), "Kampen");
}

TEST_F(BouwersTest, TextsComeBackExactlyAsTyped)
{
    scherm();
    const struct {
        const char* naam;
        const char* plaats;
        const char* adres;
    } gevallen[] = {{"naam", "plaats", "adres"},
                    {"Bouw \"De Toren\" B.V.", "'s-Hertogenbosch", "Markt 1; \"achter\""},
                    {"50% korting_", "Zwolle", ""}};
    for (const auto& g : gevallen) {
        f->velden_leegmaken_buttonClick();
        invullen(g.naam, g.plaats);
        f->ComboBox3->setEditText(g.adres);
        // Nothing is reset between the three saves, so the empty message list afterwards means
        // every one of them was accepted.
        f->toevoegen_wijzigen_buttonClick();
    }
    ASSERT_TRUE(Dialogs::Script::messages().isEmpty())
        << Dialogs::Script::messages().join("; ").toStdString();
    // Stored with the quote escaping that other clients of the register expect.
    EXPECT_EQ(opgeslagen().value(1), "Bouw #@De Toren#@ B.V.|'s-Hertogenbosch");

    for (const auto& g : gevallen) {
        f->velden_leegmaken_buttonClick();
        // Only the first six characters of the name are typed as a contains criterion. For "50%
        // korting_" that is "50% ko", where the % must match itself for the row to be found.
        f->ComboBox2->setEditText(QString(g.naam).left(6));
        f->ComboBox5->setEditText(g.plaats);
        f->eerste_record_buttonClick();
        EXPECT_EQ(f->ComboBox2->currentText(), g.naam);
        EXPECT_EQ(f->ComboBox5->currentText(), g.plaats);
        EXPECT_EQ(f->ComboBox3->currentText(), g.adres);
    }
    // The pick lists show the texts as typed too.
    f->vul_comboboxen();
    // vul_comboboxen refills the pick lists from the register, and the name must appear with its
    // quotes restored, not in the stored form.
    EXPECT_GE(f->ComboBox2->findText("Bouw \"De Toren\" B.V."), 0);
}

TEST_F(BouwersTest, DeletingAsksAndRestoresTheScreenOrTheOverview)
{
    adressen({{"opdrachtgever", "A \"1\"", "X"},
              {"opdrachtgever", "B", ""},
              {"opdrachtgever", "C", "Y"}});
    scherm();
    // Nothing is shown yet, so deleting only reports that no record is selected.
    f->verwijderen_record_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"U heeft nog geen record geselecteerd"});

    // From the fields: No keeps the row, Yes deletes it and empties the screen.
    f->eerste_record_buttonClick();
    // The answer is scripted before the click and consumed by the confirmation question. The
    // question itself is recorded among the messages.
    Dialogs::Script::reset();
    Dialogs::Script::answer(Dialogs::Answer::No);
    f->verwijderen_record_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList{"Weet U zeket dat U A \"1\" (X) wilt verwijderen"});
    EXPECT_EQ(opgeslagen().size(), 3);
    Dialogs::Script::answer(Dialogs::Answer::Yes);
    f->verwijderen_record_buttonClick();
    EXPECT_EQ(opgeslagen(), (QStringList{"B|", "C|Y"}));
    EXPECT_FALSE(f->resultaat_open());
    EXPECT_EQ(f->ComboBox2->currentText(), "");
    EXPECT_FALSE(f->verwijderen_record_button->isEnabled());

    // From the overview: the search runs again; the last row closes the overview.
    f->grid_tonen_buttonClick();
    // With no result open, showing the overview runs the search itself and lists all remaining
    // clients.
    ASSERT_TRUE(f->overzicht_zichtbaar());
    EXPECT_EQ(f->windowTitle(), "deelnemers aan het bouwproces: opdrachtgevers");
    GridModel& g = f->DBGrid1->model();
    // setCurrent takes column then row. Row 1 is the first data row because row 0 holds the
    // titles.
    f->DBGrid1->setCurrent(0, 1);
    Dialogs::Script::reset();
    Dialogs::Script::answer(Dialogs::Answer::Yes);
    f->verwijderen_record_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"Weet U zeket dat U B wilt verwijderen"});
    EXPECT_TRUE(f->overzicht_zichtbaar());
    // rowCount includes the title row, so 2 means only "C" remains after the overview reloads.
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(kolom(g, "naam"), 1), "C");
    Dialogs::Script::answer(Dialogs::Answer::Yes);
    f->verwijderen_record_buttonClick();
    // Deleting the last row leaves an empty search, which is reported and closes the overview.
    EXPECT_EQ(Dialogs::Script::messages().last(),
              "er zijn geen records meer aanwezig in het bestand");
    EXPECT_FALSE(f->overzicht_zichtbaar());
    EXPECT_TRUE(opgeslagen().isEmpty());
}

TEST_F(BouwersTest, OverviewShowsNameAndPlaceAndFollowsTheResult)
{
    // The first name is seeded already holding the stored quote form, so the overview must turn it
    // back into a plain double quote.
    adressen({{"opdrachtgever", "Bouw #@ A", "Zwolle"}, {"opdrachtgever", "Bouw B", "Kampen"}});
    scherm();
    f->grid_tonen_buttonClick();
    ASSERT_TRUE(f->overzicht_zichtbaar());
    // Emptying the fields is disabled while the overview is shown.
    EXPECT_FALSE(f->velden_leegmaken_button->isEnabled());
    const GridModel& g = f->DBGrid1->model();
    QStringList zichtbaar;
    // Hidden columns have width 0, so only columns with a positive width count as shown.
    for (int c = 0; c < g.colCount(); ++c)
        if (g.colWidth(c) > 0)
            zichtbaar << g.cell(c, 0);
    EXPECT_EQ(zichtbaar, (QStringList{"naam", "plaats"}));
    // The overview shows the texts restored.
    EXPECT_EQ(g.cell(kolom(g, "naam"), 1), "Bouw \" A");

    // A step moves the overview's row; choosing a row there and closing it shows that row.
    f->volgende_record_buttonClick();
    // The overview follows the result: after one step from the first row, the grid's current row
    // is 2, the second data row.
    EXPECT_EQ(g.row(), 2);
    f->DBGrid1->setCurrent(0, 1);
    // Double-clicking closes the overview and shows the chosen row. A following step continues
    // from that row rather than from the row reached before.
    f->DBGrid1DblClick();
    EXPECT_FALSE(f->overzicht_zichtbaar());
    EXPECT_EQ(f->ComboBox2->currentText(), "Bouw \" A");
    EXPECT_TRUE(f->velden_leegmaken_button->isEnabled());
    f->volgende_record_buttonClick();
    EXPECT_EQ(f->ComboBox2->currentText(), "Bouw B");
}

TEST_F(BouwersTest, TypingANameSearchesAndAShownNameComesBack)
{
    adressen(
        {{"opdrachtgever", "Gemeente Zwolle", "Zwolle"}, {"opdrachtgever", "Van Dijk", "Ede"}});
    scherm();
    // Each key typed into the name field runs a search with the name as criterion. "q" matches no
    // client, so the no-match message appears.
    QTest::keyClicks(f->ComboBox2->lineEdit(), "q");
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList{"er zijn geen opdrachtgevers aanwezig die aan Uw zoekcriteria voldoen"});
    f->ComboBox2->setEditText("");
    QTest::keyClicks(f->ComboBox2->lineEdit(), "d");
    // "d" occurs only in one stored name, so that row is shown, including its place.
    EXPECT_EQ(f->ComboBox2->currentText(), "Van Dijk");
    EXPECT_EQ(f->ComboBox5->currentText(), "Ede");
    QTest::keyClicks(f->ComboBox2->lineEdit(), "x");
    // Once a row is shown, a further key leaves the shown name as it is instead of searching on
    // the extended text.
    EXPECT_EQ(f->ComboBox2->currentText(), "Van Dijk");
}

TEST_F(BouwersTest, ProfessionsAreKeptApartAndClosingReleasesTheConnection)
{
    adressen({{"constructeur", "Ingenieursbureau Oost", "Deventer"},
              {"opdrachtgever", "Woonstichting", "Deventer"}});
    scherm();
    // The two stored rows share one place, and the place pick list holds one entry.
    EXPECT_EQ(f->ComboBox5->count(), 1);
    f->ComboBox1->setCurrentIndex(2);
    // ComboBox1Change is called explicitly after setting the index, so the profession switch does
    // not depend on a signal connection.
    f->ComboBox1Change();
    EXPECT_EQ(f->beroep(), "constructeur");
    EXPECT_EQ(doorlopen(), QStringList{"Ingenieursbureau Oost"});
    invullen("Nieuw Bureau", "Deventer");
    // Emptying the fields ends the shown result. Without that, the save would change the shown row
    // instead of inserting, and the refill afterwards makes it a new entry.
    f->velden_leegmaken_buttonClick();
    invullen("Nieuw Bureau", "Deventer");
    f->toevoegen_wijzigen_buttonClick();
    EXPECT_EQ(opgeslagen("constructeur").size(), 2);
    EXPECT_EQ(opgeslagen("opdrachtgever").size(), 1);

    // Closing the screen closes the shared connection of the main window and clears its file name.
    EXPECT_TRUE(f_s->ACRDatabase1->isOpen());
    f->sluiten_buttonClick();
    EXPECT_FALSE(f_s->ACRDatabase1->isOpen());
    EXPECT_TRUE(f_s->ACRDatabase1->fileName().isEmpty());
}
