/*
 * Tests the personnel screen Tf_personeel against a freshly created personnel database. The checks
 * cover the required fields and the yes/no questions for missing numbers, duplicate names within a
 * function, and storing, keeping and showing JPEG photos. They also cover the overview with its
 * filter and delete, and handing the shared database connection back on close. The fixture builds
 * the database in SetUp, and each test calls scherm before touching f. invullen fills the five
 * edit fields, and rijen reads the stored rows back over its own connection.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "advstringgrid.h"
#include "localdatabase.h"
#include "localquery.h"
#include "profiel_fixture.h"
#include "settings/databestanden.h"
#include "settings/u_personeel.h"

namespace {

// Makes a 40x50 JPEG of a single colour. The tests compare stored photos byte for byte against
// these bytes, so the screen must store the chosen file unchanged.
QByteArray jpegBytes(const QColor& kleur)
{
    QImage beeld(40, 50, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "JPG");
    return bytes;
}

} // namespace

class PersoneelTest : public ProfielTest {
protected:
    QString bestand;
    QTemporaryDir map;
    std::unique_ptr<Tf_personeel> f;

    // Starts the main form, then creates the personnel database at the path that databestanden
    // gives for this profile folder, so every test begins with an empty table.
    void SetUp() override
    {
        ProfielTest::SetUp();
        start();
        bestand = databestanden::pad(s->profielmap, databestanden::Database::Personeelsbestand);
        LocalDatabase db;
        QString fout;
        ASSERT_TRUE(
            databestanden::maak(databestanden::Database::Personeelsbestand, db, bestand, &fout))
            << fout.toStdString();
    }
    void TearDown() override
    {
        // Destroys the screen before the base fixture tears down the profile.
        f.reset();
        ProfielTest::TearDown();
    }
    Tf_personeel& scherm()
    {
        f = std::make_unique<Tf_personeel>();
        return *f;
    }
    void invullen(const QStringList& waarden) // functie, naam, telefoon, mobiel, email
    {
        // Fields missing from the list are cleared, because QStringList::value returns an empty
        // string past the end.
        QLineEdit* velden[] = {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5};
        for (int i = 0; i < 5; ++i)
            velden[i]->setText(waarden.value(i));
    }
    QString fotoBestand(const QString& naam, const QByteArray& inhoud)
    {
        const QString pad = map.filePath(naam);
        schrijf(pad, inhoud);
        return pad;
    }
    // Rows as "functie|naam|telefoon|mobiel|e_mail", ordered by keyveld.
    QStringList rijen(QList<QByteArray>* fotos = nullptr)
    {
        LocalDatabase db;
        EXPECT_TRUE(db.open(bestand));
        LocalQuery q(db);
        q.add("select * from tabel order by keyveld");
        EXPECT_TRUE(q.open());
        QStringList uit;
        for (int i = 1; i <= q.recordCount(); ++i) {
            q.setRecNo(i);
            QStringList v;
            for (const char* k : {"functie", "naam", "telefoon", "mobiel", "e_mail"})
                v << q.asString(k);
            uit << v.join('|');
            if (fotos)
                *fotos << (q.isNull("fotos") ? QByteArray("null") : q.asBytes("fotos"));
        }
        return uit;
    }
};

TEST_F(PersoneelTest, SavingAsksForEachMissingNumberAndRefusesDuplicates)
{
    scherm();
    f->toevoegen_wijzigen_buttonClick();
    invullen({"uitvoerder"});
    // Each click reports only the first missing required field: the first click reports functie,
    // and the second, with only functie filled in, reports naam.
    f->toevoegen_wijzigen_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages(),
              (QStringList{"U dient de functie in te voeren", "U dient de naam in te voeren"}));

    // One question per empty field, in order; No to any of them saves nothing.
    invullen({"uitvoerder", "Piet de Vries"});
    // For nee = 0..2, the first nee questions are answered Yes and the next one No. The questions
    // come in the order telephone, mobile, email, and stop at the No, and nothing is saved.
    for (int nee = 0; nee < 3; ++nee) {
        Dialogs::Script::reset();
        for (int i = 0; i < nee; ++i)
            Dialogs::Script::answer(Dialogs::Answer::Yes);
        Dialogs::Script::answer(Dialogs::Answer::No);
        f->toevoegen_wijzigen_buttonClick();
        const QStringList vragen = {"U heeft geen telefoonnummer ingevoerd\n\rklopt dit?",
                                    "U heeft geen mobiel nummer ingevoerd\n\rklopt dit?",
                                    "U heeft geen emailadres ingevoerd\n\rklopt dit?"};
        EXPECT_EQ(Dialogs::Script::messages(), vragen.mid(0, nee + 1));
        EXPECT_TRUE(rijen().isEmpty());
    }

    // The second case differs only in letter case and is refused, while the third has the same
    // name under another function and is saved. So the duplicate check ignores case and applies
    // per function. A double quote is stored as "#@".
    const struct {
        QStringList velden;
        QString melding;
    } gevallen[] = {
        {{"uitvoerder", "Piet \"P\" de Vries", "1", "2", "p@x.nl"}, {}},
        {{"uitvoerder", "PIET \"P\" DE VRIES", "1", "2", "p@x.nl"},
         "Deze naam is al ingevoerd als uitvoerder"},
        {{"inkoper", "Piet \"P\" de Vries", "1", "2", "p@x.nl"}, {}},
    };
    for (const auto& g : gevallen) {
        invullen(g.velden);
        Dialogs::Script::reset();
        f->toevoegen_wijzigen_buttonClick();
        EXPECT_EQ(Dialogs::Script::messages(),
                  g.melding.isEmpty() ? QStringList() : QStringList{g.melding});
        // A save empties the screen; a refused one keeps what was typed.
        EXPECT_EQ(f->Edit2->text(), g.melding.isEmpty() ? QString() : g.velden[1]);
        EXPECT_FALSE(f->resultaat_open());
    }
    EXPECT_EQ(rijen(), (QStringList{"uitvoerder|Piet #@P#@ de Vries|1|2|p@x.nl",
                                    "inkoper|Piet #@P#@ de Vries|1|2|p@x.nl"}));
}

TEST_F(PersoneelTest, PhotosAreStoredShownAndKept)
{
    const QByteArray rood = jpegBytes(Qt::red);
    scherm();
    // A chosen file that is no JPEG is refused and nothing is kept.
    Dialogs::Script::answerPath(fotoBestand("kapot.jpg", "geen foto"));
    f->fotoKiezen();
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"Het bestand " + map.filePath("kapot.jpg") +
                                                       " is geen leesbare jpg-foto"});
    EXPECT_TRUE(f->fotofile.isEmpty());
    // Panel2 stays visible when no photo is chosen; a successful choice hides it.
    EXPECT_FALSE(f->Panel2->isHidden());

    invullen({"uitvoerder", "Jan", "1", "2", "j@x.nl"});
    Dialogs::Script::answerPath(fotoBestand("jan.jpg", rood));
    f->fotoKiezen();
    EXPECT_FALSE(f->getoondeFoto().isNull());
    EXPECT_TRUE(f->Panel2->isHidden());
    f->toevoegen_wijzigen_buttonClick();
    // Chosen and cleared before saving: nothing stored.
    invullen({"inkoper", "Kees", "1", "2", "k@x.nl"});
    Dialogs::Script::answerPath(fotoBestand("kees.jpg", jpegBytes(Qt::blue)));
    f->fotoKiezen();
    // Clearing the fields also drops the chosen photo, so Kees is stored with a NULL photo.
    f->velden_leegmaken_buttonClick();
    invullen({"inkoper", "Kees", "1", "2", "k@x.nl"});
    f->toevoegen_wijzigen_buttonClick();
    QList<QByteArray> fotos;
    rijen(&fotos);
    EXPECT_EQ(fotos, (QList<QByteArray>{rood, "null"}));

    // Changing Jan without choosing a photo keeps it; a row with unreadable photo bytes shows
    // the placeholder, not the photo of the row before.
    f->Edit2->setText("jan");
    f->eerste_record_buttonClick();
    ASSERT_EQ(f->Edit2->text(), "Jan");
    EXPECT_FALSE(f->getoondeFoto().isNull());
    f->Edit3->setText("038-9");
    // Saving a loaded record updates that row instead of adding one, and keeps the stored photo
    // because no new one was chosen.
    f->toevoegen_wijzigen_buttonClick();
    fotos.clear();
    EXPECT_EQ(rijen(&fotos).value(0), "uitvoerder|Jan|038-9|2|j@x.nl");
    EXPECT_EQ(fotos.value(0), rood);

    LocalDatabase db;
    ASSERT_TRUE(db.open(bestand));
    // Bytes that are not an image are written straight into the database.
    ASSERT_TRUE(db.exec("update tabel set fotos = ? where naam = 'Kees'", {QByteArray("rommel")}));
    Dialogs::Script::reset();
    f->grid_tonen_buttonClick();
    ASSERT_TRUE(f->overzicht_zichtbaar());
    f->eerste_record_buttonClick(); // Jan (ordered by name)
    EXPECT_FALSE(f->getoondeFoto().isNull());
    // Unreadable photo bytes give no message, an empty shown photo and a visible Panel2.
    f->volgende_record_buttonClick(); // Kees
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty());
    EXPECT_TRUE(f->getoondeFoto().isNull());
    EXPECT_FALSE(f->Panel2->isHidden());
}

TEST_F(PersoneelTest, OverviewAndDeleteFollowTheFamily)
{
    scherm();
    f->grid_tonen_buttonClick();
    // With no rows, opening the overview only shows a message and does not open the grid.
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"Er is nog geen personeel ingevoerd"});
    EXPECT_FALSE(f->overzicht_zichtbaar());

    for (const char* naam : {"Anna", "Bert"}) {
        invullen({"uitvoerder", naam, "1", "2", "3"});
        f->toevoegen_wijzigen_buttonClick();
    }
    // The typed functie and naam act as a filter for the overview; with these values only Bert
    // matches.
    f->Edit1->setText("uitv|*inko");
    f->Edit2->setText("*B");
    Dialogs::Script::reset();
    f->grid_tonen_buttonClick();
    ASSERT_TRUE(f->overzicht_zichtbaar());
    EXPECT_FALSE(f->toevoegen_wijzigen_button->isEnabled());
    EXPECT_FALSE(f->velden_leegmaken_button->isEnabled());
    const GridModel& g = f->DBGrid1->model();
    QStringList zichtbaar;
    // The only columns counted as visible are those with a width above zero.
    for (int c = 0; c < g.colCount(); ++c)
        if (g.colWidth(c) > 0)
            zichtbaar << g.cell(c, 0);
    EXPECT_EQ(zichtbaar, (QStringList{"functie", "naam", "mobiel"}));
    EXPECT_EQ(g.rowCount(), 2); // only Bert
    // A second click closes the overview, loads the selected row into the fields and enables the
    // edit buttons again.
    f->grid_tonen_buttonClick();
    EXPECT_EQ(f->Edit2->text(), "Bert");
    EXPECT_TRUE(f->toevoegen_wijzigen_button->isEnabled());
    EXPECT_TRUE(f->verwijderen_record_button->isEnabled());

    // The confirmation names the person and function. Answering Yes deletes only that row and
    // empties the fields.
    Dialogs::Script::answer(Dialogs::Answer::Yes);
    f->verwijderen_record_button->click();
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList{"Weet U zeket dat U Bert (uitvoerder) wilt verwijderen"});
    EXPECT_EQ(rijen(), QStringList{"uitvoerder|Anna|1|2|3"});
    EXPECT_EQ(f->Edit2->text(), "");
    EXPECT_FALSE(f->resultaat_open());
}

// The shared connection is first pointed at another database. Opening the screen switches it to
// the personnel file, and closing must switch it back to the previous file and leave it open.
TEST_F(PersoneelTest, ClosingPointsTheSharedConnectionBack)
{
    const QString ander = map.filePath("ander.pdb");
    ASSERT_TRUE(LocalDatabase::createDatabaseFile(ander));
    ASSERT_TRUE(s->database_initialiseren(ander));
    scherm();
    EXPECT_EQ(s->ACRDatabase1->fileName(), bestand);
    f->sluiten_buttonClick();
    EXPECT_EQ(s->ACRDatabase1->fileName(), ander);
    EXPECT_TRUE(s->ACRDatabase1->isOpen());
}
