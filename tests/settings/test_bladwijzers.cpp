/*
 * Tests the bookmarks tab with two grids, one for extra bookmarks (name plus text) and one for
 * personal bookmarks (name only). They cover the static keystroke check toets, how the grids apply
 * it to real key presses, loading and saving both sections of algemeen.dat, and the save check for
 * rows that have text but no name. They also cover how a save copies the extra bookmarks into the
 * grid of an open project. Tests using the fixture load the tab through laad before anything else,
 * and read back what was written through bestand and regels.
 */
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "advstringgrid.h"
#include "dialogs.h"
#include "profiel_fixture.h"
#include "project/u_projectinfo.h"
#include "settings/u_tab_bladwijzers.h"

using Kolom = Ttab_bladwijzers::Kolom;

namespace {

// Each message is compared to the tab's output character for character, so these must match it
// exactly.
const QString letter = "een bladwijzernaam moet met een letter beginnen";
const QString spatie = "een bladwijzernaam mag geen spaties bevatten";
const QString lang = "een bladwijzernaam mag maximaal 13 tekens lang zijn";
const QString naamEerst = "U dient eerst een bijbehorende bladwijzernaam op te geven";

// Returns column c of every data row from top to bottom, skipping the fixed header rows. Note that
// cell takes the column first and the row second.
QStringList kolom(const GridModel& m, int c)
{
    QStringList uit;
    for (int r = m.fixedRows(); r < m.rowCount(); ++r)
        uit << m.cell(c, r);
    return uit;
}

} // namespace

// Each case gives the column, the typed character, the text before typing, the selection start and
// length, and the name in the same row. The expected message is empty when the key is accepted.
// The check runs on the text the key would produce: "abc" with selection 0,3 becomes "1", which
// fails the letter rule. A 13-character personal name with the cursor at 13 would become 14
// characters, which gives lang. The same name with all 13 characters selected becomes 1 character,
// which passes.
TEST(BladwijzerToets, EveryTypedCharacter)
{
    const struct {
        Kolom kolom;
        QChar teken;
        const char* tekst;
        int selStart, selLengte;
        const char* rijnaam;
        QString melding;
    } gevallen[] = {
        {Kolom::ExtraNaam, '1', "", 0, 0, "", letter},
        {Kolom::ExtraNaam, '1', "abc", 0, 0, "", letter}, // would become the first character
        {Kolom::ExtraNaam, '1', "abc", 0, 3, "", letter}, // replaces everything
        {Kolom::ExtraNaam, '1', "abc", 3, 0, "", ""},
        {Kolom::ExtraNaam, 'a', "", 0, 0, "", ""},
        {Kolom::ExtraNaam, ' ', "ab", 2, 0, "", spatie},
        {Kolom::ExtraNaam, 'x', "abcdefghijklmnopq", 17, 0, "", ""}, // no length limit here
        {Kolom::Persoonlijk, '7', "", 0, 0, "", letter},
        {Kolom::Persoonlijk, ' ', "a", 1, 0, "", spatie},
        {Kolom::Persoonlijk, 'x', "abcdefghijklm", 13, 0, "", lang},
        {Kolom::Persoonlijk, 'x', "abcdefghijkl", 12, 0, "", ""},
        {Kolom::Persoonlijk, 'x', "abcdefghijklm", 0, 13, "", ""},      // typing over a selection
        {Kolom::Persoonlijk, QChar(8), "abcdefghijklm", 13, 0, "", ""}, // backspace
        {Kolom::ExtraTekst, 'a', "", 0, 0, "", naamEerst},
        {Kolom::ExtraTekst, ' ', "", 0, 0, "werk", ""},
        {Kolom::ExtraTekst, '1', "", 0, 0, "werk", ""},
        {Kolom::ExtraTekst, QChar(13), "", 0, 0, "", ""}, // Enter always passes
    };
    // The column number, the character and the text are streamed as context, so a failing case can
    // be identified.
    for (const auto& g : gevallen)
        EXPECT_EQ(
            Ttab_bladwijzers::toets(g.kolom, g.teken, g.tekst, g.selStart, g.selLengte, g.rijnaam),
            g.melding)
            << int(g.kolom) << " '" << QString(g.teken).toStdString() << "' " << g.tekst;
}

// The tab and bestand both use pad from the base fixture. TearDown deletes whatever f_projectinfo
// points at before the base fixture tears down.
class BladwijzersTest : public ProfielTest {
protected:
    void TearDown() override
    {
        delete f_projectinfo;
        ProfielTest::TearDown();
    }
    Ttab_bladwijzers tab;
    // Writes the given bytes as algemeen.dat and loads the tab from a fresh ProfileFile. This
    // means every test starts from exactly the given file contents.
    void laad(const QByteArray& inhoud)
    {
        schrijf(pad("algemeen.dat"), inhoud);
        ProfileFile p(pad("algemeen.dat"));
        tab.laden(p);
    }
    // Opens a second handle on the same file, which the tests use to read what loading and saving
    // wrote.
    ProfileFile bestand{pad("algemeen.dat")};
};

TEST_F(BladwijzersTest, EveryKeystrokeIsCheckedInTheGrids)
{
    laad("");
    tab.show();
    AdvStringGrid* p = tab.persoonlijk;
    // Selects column 0, row 1, which is the first data row under the header of the personal grid.
    p->setCurrent(0, 1);
    p->setFocus();
    // Two refused keys in a row: both are refused (no keystroke slips through unchecked).
    QTest::keyClick(p, Qt::Key_1);
    // The second digit must also be refused. If checking only began once an editor was open, this
    // key would slip through.
    QTest::keyClick(p, Qt::Key_2);
    EXPECT_FALSE(p->isEditorActive());
    // A letter is accepted, so it opens the in-place editor and becomes the first character of the
    // name.
    QTest::keyClick(p, Qt::Key_N);
    ASSERT_TRUE(p->isEditorActive());
    QTest::keyClicks(p->inplaceEditor(), "aam");
    QTest::keyClick(p->inplaceEditor(), Qt::Key_Space);
    QTest::keyClick(p->inplaceEditor(), Qt::Key_Space);
    // "naam" plus "abcdefghi" makes 4 + 9 = 13 characters, so "j" and "k" are each refused with
    // lang.
    QTest::keyClicks(p->inplaceEditor(), "abcdefghijk"); // 13 reached after "abcdefghi"
    QTest::keyClick(p->inplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(p->cell(0, 1), "naamabcdefghi");
    // The six refusals arrive in typing order: two digits, two spaces and two over-length keys.
    EXPECT_EQ(Dialogs::Script::messages(),
              (QStringList{letter, letter, spatie, spatie, lang, lang}));
    for (const Dialogs::Shown& m : Dialogs::Script::shown())
        EXPECT_EQ(m.icon, Dialogs::Icon::None);

    Dialogs::Script::reset();
    AdvStringGrid* e = tab.extra;
    // Button5Click appends an empty row to the extra grid; after an empty load that row is row 2.
    tab.Button5Click();
    e->setCurrent(1, 2); // the text of a row without a name
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A);
    QTest::keyClick(e, Qt::Key_B);
    // Both keys were refused, so the text cell of the unnamed row stays empty.
    EXPECT_EQ(e->cell(1, 2), "");
    EXPECT_EQ(Dialogs::Script::messages(), (QStringList{naamEerst, naamEerst}));
}

TEST_F(BladwijzersTest, LoadAndSaveOfBothSections)
{
    // "[leeg]" in the file appears as an empty grid cell and is written back as "[leeg]". The
    // personal keys 1 and 4 load into two consecutive rows.
    laad("[extra_velden]\r\nwerk=[leeg]\r\naannemer=Bouw BV\r\n"
         "[persoonlijke_velden]\r\n1=functie\r\n4=[leeg]\r\n");
    // The lowest bidder is written at once when it is missing.
    EXPECT_EQ(bestand.readString("extra_velden", "laagste_inschrijver"), "[leeg]");
    EXPECT_EQ(kolom(tab.extra->model(), 0),
              (QStringList{"werk", "aannemer", "laagste_inschrijver"}));
    EXPECT_EQ(kolom(tab.extra->model(), 1), (QStringList{"", "Bouw BV", ""}));
    EXPECT_EQ(kolom(tab.persoonlijk->model(), 0), (QStringList{"functie", ""}));

    tab.Button5Click();
    // Button5Click appends row 4 to the extra grid. A name made only of spaces counts as no name,
    // so the row is not saved.
    tab.extra->setCell(0, 4, "  "); // a row without a name is dropped
    // Button7Click appends a personal row. After the two loaded rows, that new row is row 3.
    tab.Button7Click();
    tab.persoonlijk->setCell(0, 3, "telefoon");
    ASSERT_TRUE(tab.opslaan(bestand));
    EXPECT_EQ(regels(pad("algemeen.dat"), "extra_velden"),
              "werk=[leeg]\naannemer=Bouw BV\nlaagste_inschrijver=[leeg]");
    // Keys are grid rows: row 2 is empty and leaves a gap.
    EXPECT_EQ(regels(pad("algemeen.dat"), "persoonlijke_velden"), "1=functie\n3=telefoon");

    tab.persoonlijk->setCurrent(0, 1);
    // Button10Click removes the current personal row. Removing row 1 ("functie") moves "telefoon"
    // up.
    tab.Button10Click();
    EXPECT_EQ(kolom(tab.persoonlijk->model(), 0), (QStringList{"", "telefoon"}));
    tab.Button10Click();
    tab.Button10Click(); // the single data row stays, emptied
    EXPECT_EQ(kolom(tab.persoonlijk->model(), 0), QStringList{""});
}

// controleren shows exactly one warning dialog and returns false while any extra row has text
// without a name. It passes once the name is filled in.
TEST_F(BladwijzersTest, RowWithTextButNoNameStopsTheSave)
{
    laad("");
    tab.Button5Click();
    tab.extra->setCell(1, 2, "tekst");
    EXPECT_FALSE(tab.controleren());
    ASSERT_EQ(Dialogs::Script::shown().size(), 1);
    EXPECT_EQ(Dialogs::Script::shown()[0].text,
              "de tabel met extra bladwijzers bevat een regel zonder bladwijzernaam");
    EXPECT_EQ(Dialogs::Script::shown()[0].icon, Dialogs::Icon::Warning);
    tab.extra->setCell(0, 2, "naam");
    EXPECT_TRUE(tab.controleren());
}

// The project grid starts as oud, aannemer, laagste_inschrijver. With Opslaan1 enabled, a save
// rebuilds it in the order of the bookmarks. It drops "oud", keeps the project's own text for
// aannemer over "Bouw BV", and gives the new bookmark "nieuw" the text from the file.
TEST_F(BladwijzersTest, OpenProjectFollowsTheBookmarksAtTheSave)
{
    Tf_s& hoofd = start();
    auto* info = new Tf_projectinfo;
    // Storing the screen in f_projectinfo lets the tab reach the project grid, and lets TearDown
    // delete the screen; the grid is its child.
    f_projectinfo = info;
    auto* project = new AdvStringGrid(info);
    project->setObjectName("extra");
    GridModel& pm = project->model();
    pm.setColCount(2);
    pm.setRowCount(4);
    pm.setFixedRows(1);
    pm.setCell(0, 1, "oud");
    pm.setCell(1, 1, "weg");
    pm.setCell(0, 2, "aannemer");
    pm.setCell(1, 2, "eigen tekst");
    pm.setCell(0, 3, "laagste_inschrijver");

    laad("[extra_velden]\r\naannemer=Bouw BV\r\nnieuw=Nieuwe tekst\r\n");
    hoofd.Opslaan1->setEnabled(false); // no project open: the project grid is left alone
    ASSERT_TRUE(tab.opslaan(bestand));
    EXPECT_EQ(kolom(pm, 0), (QStringList{"oud", "aannemer", "laagste_inschrijver"}));

    hoofd.Opslaan1->setEnabled(true);
    ASSERT_TRUE(tab.opslaan(bestand));
    EXPECT_EQ(kolom(pm, 0), (QStringList{"aannemer", "laagste_inschrijver", "nieuw"}));
    EXPECT_EQ(kolom(pm, 1), (QStringList{"eigen tekst", "", "Nieuwe tekst"}));
}

// Calls project_bijwerken directly on bare models. The extra row named "[leeg]" produces no
// project row, so only "a" with its text "A" arrives.
TEST(BladwijzersProject, EmptyProjectGridTakesTheBookmarksInItsRow)
{
    GridModel extra(2, 3), project(2, 2);
    extra.setCell(0, 1, "a");
    extra.setCell(1, 1, "A");
    extra.setCell(0, 2, "[leeg]");
    project.setFixedRows(1);
    Ttab_bladwijzers::project_bijwerken(extra, project);
    EXPECT_EQ(kolom(project, 0), QStringList{"a"});
    EXPECT_EQ(kolom(project, 1), QStringList{"A"});

    GridModel geen(2, 2);
    // With no bookmarks left, the project grid shrinks to a single emptied data row below its
    // fixed row.
    Ttab_bladwijzers::project_bijwerken(geen, project);
    EXPECT_EQ(project.rowCount(), 2); // the last data row stays, emptied
    EXPECT_EQ(kolom(project, 0), QStringList{""});
}
