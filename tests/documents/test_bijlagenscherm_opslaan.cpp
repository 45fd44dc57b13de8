/*
 * Tests Tf_bijlagenscherm: its check that every tab has its linked files, its copying of
 * attachment files into the project folder, storing its tabs to the bijlagenscherm table and
 * reading them back, and emptying the screen. Each test gets a new screen and project info,
 * published through the globals f_bijlagenscherm and f_projectinfo. Each test also starts from a
 * reset dialog script, so Dialogs::Script::shown() holds only that test's dialogs. Tabs are made
 * with grid_aanmaken and filled cell by cell. In an attachment column, row 4 holds the source path
 * or a "copy"/"uploaded" mark, row 6 the description and row 8 the file name; (4,5) set to "e"
 * makes the whole tab one file, with its source at (3,5) and its name at (6,5). File tests work in
 * temporary folders and database tests in a ProjectDb.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTabBar>
#include <functional>

#include "advstringgrid.h"
#include "dialogs.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "project/u_projectinfo.h"
#include "projectdb.h"

namespace {

class BijlagenOpslaanTest : public ::testing::Test {
protected:
    // The project info is created and published before the screen, and the dialog script is
    // cleared so that dialogs left over from another test cannot be counted here.
    void SetUp() override
    {
        Dialogs::Script::reset();
        info = std::make_unique<Tf_projectinfo>();
        f_projectinfo = info.get();
        scherm = std::make_unique<Tf_bijlagenscherm>();
        f_bijlagenscherm = scherm.get();
    }
    // Destroys the screen before the project info, the reverse of SetUp, and clears the script so
    // no recorded dialog carries into the next test.
    void TearDown() override
    {
        scherm.reset();
        info.reset();
        Dialogs::Script::reset();
    }
    // Every call adds a new tab, even for a name already in use, and returns the model of that new
    // grid; tabs take their index in the order of the calls, so the first is 0.
    GridModel& tab(const QString& naam) { return scherm->grid_aanmaken(naam)->model(); }

    static void schrijf(const QString& pad, const QByteArray& inhoud)
    {
        // Creates any missing parent folders first, so a file can be placed in a tab folder that
        // does not exist yet.
        QDir().mkpath(QFileInfo(pad).absolutePath());
        QFile f(pad);
        // ASSERT_TRUE in a void helper ends only this helper on failure, not the test that called
        // it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    static QByteArray lees(const QString& pad)
    {
        QFile f(pad);
        // A file that cannot be opened reads as the marker "<ontbreekt>", so it never matches
        // expected contents, not even empty ones.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
    }

    std::unique_ptr<Tf_projectinfo> info;
    std::unique_ptr<Tf_bijlagenscherm> scherm;
};

// Every cell of a within the counts of b, with the same text.
void verwachtZelfdeCellen(const GridModel& a, const GridModel& b, const char* wat)
{
    // b may be larger than a; only the rows and columns of a are compared, and extra cells of b
    // are not checked.
    ASSERT_GE(b.colCount(), a.colCount()) << wat;
    ASSERT_GE(b.rowCount(), a.rowCount()) << wat;
    for (int c = 0; c < a.colCount(); ++c)
        for (int r = 0; r < a.rowCount(); ++r)
            ASSERT_EQ(b.cell(c, r), a.cell(c, r)) << wat << " cell " << c << "," << r;
}

TEST_F(BijlagenOpslaanTest, CheckStopsAtTheFirstTabWithoutItsFiles)
{
    // Every case fills the second tab, bestek. The first tab, tekeningen, is complete in every
    // case, so any failure must come from bestek at index 1.
    const struct {
        const char* naam;
        std::function<void(GridModel&)> vul;
        const char* melding; // nullptr: the check passes
    } gevallen[] = {
        {"every attachment linked",
         [](GridModel& m) {
             // Row 6 holds a column's description and row 8 its linked file; a column with a
             // description and no file is what the check reports.
             m.setCell(9, 6, "Plattegrond");
             m.setCell(9, 8, "plattegrond.pdf");
         },
         nullptr},
        {"attachment without its file",
         [](GridModel& m) {
             m.setCell(9, 6, "Plattegrond");
             m.setCell(9, 8, "plattegrond.pdf");
             // Column 11 has a description but nothing in row 8.
             m.setCell(11, 6, "Gevels");
         },
         "In de tab bestek ontbreken gekoppelde bestanden"},
        {"one-file tab without its file",
         [](GridModel& m) {
             // With (4,5) set to "e" the tab needs one file for the whole tab, and nothing at
             // (5,5) means it has none.
             m.setCell(4, 5, "e");
             m.setCell(9, 6, "Hoofdstuk 1");
         },
         "Aan de tab bestek is geen bestand voor hele tab gekoppeld"},
        {"one-file tab with its file; its headings need none",
         [](GridModel& m) {
             m.setCell(4, 5, "e");
             // (5,5) set marks the tab's own file as present, and the heading in column 9 then
             // needs no file of its own.
             m.setCell(5, 5, "x");
             m.setCell(9, 6, "Hoofdstuk 1");
         },
         nullptr},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // Removes the tabs of the previous case, so tekeningen and bestek are again at indices 0
        // and 1.
        scherm->leegmaken();
        Dialogs::Script::reset();
        GridModel& goed = tab("tekeningen");
        goed.setCell(9, 6, "Detail");
        goed.setCell(9, 8, "detail.pdf");
        geval.vul(tab("bestek"));
        // Starting on tab 0 makes the switch to the failing tab at index 1 visible.
        scherm->TabSet1->setCurrentIndex(0);

        // The check returns true only in the cases where no message is expected.
        EXPECT_EQ(scherm->controle_op_aanwezigheid_bestanden(), geval.melding == nullptr);
        const QList<Dialogs::Shown> getoond = Dialogs::Script::shown();
        if (geval.melding == nullptr) {
            EXPECT_TRUE(getoond.isEmpty());
            continue;
        }
        // A failed check shows one dialog, an error with caption "Foutmelding" and the text naming
        // the tab.
        ASSERT_EQ(getoond.size(), 1);
        EXPECT_EQ(getoond[0].text, geval.melding);
        EXPECT_EQ(getoond[0].caption, "Foutmelding");
        EXPECT_EQ(getoond[0].icon, Dialogs::Icon::Error);
        EXPECT_EQ(scherm->TabSet1->currentIndex(), 1); // the screen opens on that tab
    }
}

TEST_F(BijlagenOpslaanTest, OnlyASucceededCopyIsMarkedAndAFailedOneIsTriedAgain)
{
    // Both folders are removed when the test ends. The tab folder is projectdocumenten/<tab name>
    // under the project folder.
    QTemporaryDir projectmap, bronmap;
    const QString tabmap = projectmap.filePath("projectdocumenten/tekeningen");
    schrijf(bronmap.filePath("a.pdf"), "nieuw A");
    schrijf(tabmap + "/a.pdf", "oud A");                  // an older copy is replaced
    schrijf(tabmap + "/f.pdf", "al in de map");           // linked from the tab folder itself
    schrijf(bronmap.filePath("los.pdf"), "geen bijlage"); // a column without description
    schrijf(bronmap.filePath("bestek.pdf"), "bestek");

    GridModel& t = tab("tekeningen");
    const struct {
        int kolom;
        QString beschrijving, bron, naam;
    } kolommen[] = {
        {9, "A", bronmap.filePath("a.pdf"), "a.pdf"},
        {10, "B", bronmap.filePath("b.pdf"), "b.pdf"}, // not there yet
        {11, "C", "uploaded", "c.pdf"},
        {12, "D", "copy", "d.pdf"},
        {13, "", bronmap.filePath("los.pdf"), "los.pdf"},
        {14, "F", tabmap + "/f.pdf", "f.pdf"},
    };
    // Each column gets a description in row 6, a source path or mark in row 4 and the target name
    // in row 8.
    for (const auto& k : kolommen) {
        t.setCell(k.kolom, 6, k.beschrijving);
        t.setCell(k.kolom, 4, k.bron);
        t.setCell(k.kolom, 8, k.naam);
    }
    GridModel& e = tab("bestek"); // one file for the tab; its folder is not there yet
    e.setCell(4, 5, "e");
    // The one-file tab takes its source from (3,5) and its target name from (6,5); its folder is
    // created by the save.
    e.setCell(3, 5, bronmap.filePath("bestek.pdf"));
    e.setCell(6, 5, "bestek.pdf");

    QStringList mislukt;
    // Failures are collected in mislukt instead of ending the save, so every other file is still
    // copied.
    scherm->bestanden_bijlagenscherm_opslaan(projectmap.path(), mislukt);
    // Only b.pdf fails, because its source does not exist; the entry is prefixed with its tab's
    // name and names the file.
    ASSERT_EQ(mislukt.size(), 1);
    EXPECT_TRUE(mislukt[0].startsWith("tekeningen: ")) << mislukt[0].toStdString();
    EXPECT_TRUE(mislukt[0].contains("b.pdf"));

    // Expected row 4 after the save for columns 9 to 14. A copied or already present file becomes
    // "copy". The failed b and the undescribed los keep their source path. The "uploaded" mark
    // stays, and so does "copy".
    const char* naKopie[] = {"copy", nullptr, "uploaded", "copy", nullptr, "copy"};
    for (int i = 0; i < 6; ++i) {
        // nullptr means the column keeps the source path it had before the save.
        const QString verwacht = naKopie[i] ? QString(naKopie[i]) : kolommen[i].bron;
        EXPECT_EQ(t.cell(9 + i, 4), verwacht) << "column " << 9 + i;
    }
    // The older a.pdf is overwritten with the new source, while f.pdf, linked from the tab folder
    // itself, keeps its contents.
    EXPECT_EQ(lees(tabmap + "/a.pdf"), "nieuw A");
    EXPECT_EQ(lees(tabmap + "/f.pdf"), "al in de map");
    // Columns marked "uploaded" or "copy" and the column without a description are never copied.
    for (const char* nooit : {"/b.pdf", "/c.pdf", "/d.pdf", "/los.pdf"})
        EXPECT_FALSE(QFile::exists(tabmap + nooit)) << nooit;
    // The one-file tab's source lands in its own folder, projectdocumenten/bestek, and its source
    // cell becomes "copy".
    EXPECT_EQ(lees(projectmap.filePath("projectdocumenten/bestek/bestek.pdf")), "bestek");
    EXPECT_EQ(e.cell(3, 5), "copy");

    // The file turns up: the next save copies it.
    schrijf(bronmap.filePath("b.pdf"), "B");
    // The failed b.pdf kept its source path in row 4, so this second save tries it again and now
    // marks it "copy".
    mislukt.clear();
    scherm->bestanden_bijlagenscherm_opslaan(projectmap.path(), mislukt);
    EXPECT_TRUE(mislukt.isEmpty()) << mislukt.join('\n').toStdString();
    EXPECT_EQ(t.cell(10, 4), "copy");
    EXPECT_EQ(lees(tabmap + "/b.pdf"), "B");
}

TEST_F(BijlagenOpslaanTest, StoredTabsReadBackAsTheSameGrids)
{
    // The double quotes in the tab name must survive storing; the cells carry "~", quotes and CRLF
    // line breaks that the stored text must also keep.
    GridModel& a = tab("tekeningen \"A\"");
    const QList<QPair<QPoint, QString>> cellen = {
        {{5, 10}, "12"},
        {{6, 10}, "Metselwerk ~ gevels"},
        {{4, 10}, "z"},
        {{9, 1}, "150"},
        {{9, 4}, "copy"},
        {{9, 6}, "Plattegrond \"begane grond\""},
        {{9, 7}, "rev ~ 2"},
        {{9, 8}, "plattegrond.pdf"},
        {{9, 10}, "X"},
        {{10, 0}, "5"}, // an attachment number kept after a column was removed
        {{10, 4}, "uploaded"},
        {{10, 6}, "Gevels\r\nnoord en zuid"},
        {{10, 8}, "gevels.pdf"},
        {{11, 6}, "Doorsnede\r\nA-A"},
        {{11, 8}, "doorsnede.pdf"},
    };
    for (const auto& [plek, tekst] : cellen)
        a.setCell(plek.x(), plek.y(), tekst);
    GridModel& b = tab("bestek");
    b.setCell(4, 5, "e");
    b.setCell(5, 5, "x");
    b.setCell(3, 5, "copy");
    b.setCell(6, 5, "bestek.pdf");
    b.setCell(9, 6, "Hoofdstuk 1");
    // A second tab of the same name is stored as itself, not as the first one.
    tab("bestek").setCell(9, 6, "Hoofdstuk 2");

    // A stale row already in the table shows that a save replaces every earlier row rather than
    // adding to them.
    ProjectDb p;
    p.voegToe("insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)",
              {0, "oud", "0~0~x"});
    QString fout;
    // Each tab becomes one row, with volgno counting from 0 in tab order, the tab's name and its
    // cells as text.
    ASSERT_TRUE(scherm->bijlagenscherm_opslaan(p.db, &fout)) << fout.toStdString();
    const QList<QStringList> opgeslagen = p.rijen(
        "select volgno, naam, data from bijlagenscherm order by keyno", {"volgno", "naam", "data"});
    // Three rows, one per tab: the stale "oud" row is gone.
    ASSERT_EQ(opgeslagen.size(), 3);
    // A double quote in a tab name is stored as "#@".
    const char* namen[] = {"tekeningen #@A#@", "bestek", "bestek"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(opgeslagen[i][0], QString::number(i));
        EXPECT_EQ(opgeslagen[i][1], namen[i]);
    }
    // Data lines have the form column~row~text and are separated by CRLF; the attachment number 5
    // at column 10, row 0, is written as "10~0~5".
    EXPECT_TRUE(opgeslagen[0][2].contains("\r\n10~0~5\r\n"));

    Tf_bijlagenscherm terug;
    QStringList meldingen;
    // The rows are read into a second, separate screen.
    ASSERT_TRUE(terug.bijlagenscherm_inlezen(p.db, meldingen))
        << meldingen.join('\n').toStdString();
    ASSERT_EQ(terug.gridlist.size(), 3);
    // The two tabs named bestek read back as two grids, each with its own cells, in their stored
    // order.
    const char* wat[] = {"tekeningen", "bestek", "bestek 2"};
    for (int i = 0; i < 3; ++i)
        verwachtZelfdeCellen(scherm->gridlist[i]->model(), terug.gridlist[i]->model(), wat[i]);
    // "#@" turns back into a double quote in the tab's text.
    EXPECT_EQ(terug.TabSet1->tabText(0), "tekeningen \"A\"");

    // Saved again, the read screen stores the same texts.
    ASSERT_TRUE(terug.bijlagenscherm_opslaan(p.db, &fout)) << fout.toStdString();
    // Equal rows show the text form is stable: a screen read back and stored again writes exactly
    // the same texts.
    EXPECT_EQ(p.rijen("select volgno, naam, data from bijlagenscherm order by keyno",
                      {"volgno", "naam", "data"}),
              opgeslagen);
}

TEST_F(BijlagenOpslaanTest, ColumnsBeyondTheStoredOnesGetNumbersNotInUse)
{
    // Attachment numbers 0, 1 and 30 in use, counter 30: free columns go on from 31 however
    // wide the screen, and a text stored without row 0 numbers its columns by position.
    ProjectDb p;
    // Cell (1,1) holds the counter 30. Row 0 of columns 9 to 11 holds the numbers 0, 1 and 30, and
    // column 11 also has a description in row 6.
    p.voegToe("insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)",
              {0, "tekeningen",
               ProjectDb::memo({"1~1~30", "9~0~0", "10~0~1", "11~0~30", "11~6~Gevels"})});
    // bestek has counter 2, no row-0 numbers, and descriptions in columns 9 and 10.
    p.voegToe("insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)",
              {1, "bestek", ProjectDb::memo({"1~1~2", "9~6~Hoofdstuk 1", "10~6~Hoofdstuk 2"})});
    QStringList meldingen;
    ASSERT_TRUE(scherm->bijlagenscherm_inlezen(p.db, meldingen));

    // In both tabs, every column from 9 on must end up with a number, and no number may appear
    // twice.
    for (const GridModel* m : {&scherm->gridlist[0]->model(), &scherm->gridlist[1]->model()}) {
        QSet<QString> nummers;
        for (int c = 9; c < m->colCount(); ++c) {
            const QString nummer = m->cell(c, 0);
            EXPECT_FALSE(nummer.isEmpty()) << "column " << c;
            EXPECT_FALSE(nummers.contains(nummer)) << "number " << nummer.toStdString() << " twice";
            nummers.insert(nummer);
        }
        // After reading, the counter in (1,1) equals the number of the last column.
        EXPECT_EQ(m->cell(1, 1), m->cell(m->colCount() - 1, 0));
    }
    const GridModel& a = scherm->gridlist[0]->model();
    EXPECT_EQ(a.cell(11, 0), "30");
    // Column 12 was not stored and gets 31, one past the counter 30, not a number taken from its
    // position.
    EXPECT_EQ(a.cell(12, 0), "31");
    const GridModel& b = scherm->gridlist[1]->model();
    // Without row 0, columns 9 and 10 take 0 and 1 from their position. Column 11, beyond the
    // stored columns, takes 3, one past the counter 2.
    EXPECT_EQ(b.cell(9, 0), "0");
    EXPECT_EQ(b.cell(10, 0), "1");
    EXPECT_EQ(b.cell(11, 0), "3");
}

TEST_F(BijlagenOpslaanTest, EmptyingRemovesEveryTabAndTheScreenStartsAfresh)
{
    // QPointer becomes null once the grid is deleted, which shows that leegmaken destroys the
    // grids and does not merely hide them.
    QPointer<AdvStringGrid> eerste = scherm->grid_aanmaken("tekeningen");
    scherm->grid_aanmaken("bestek");
    scherm->leegmaken();
    EXPECT_TRUE(scherm->gridlist.isEmpty());
    EXPECT_EQ(scherm->TabSet1->count(), 0);
    // With no tabs left the tab bar is hidden.
    EXPECT_TRUE(scherm->TabSet1->isHidden());
    EXPECT_TRUE(eerste.isNull());

    AdvStringGrid* nieuw = scherm->grid_aanmaken("nieuw");
    // The first tab made after emptying is named "g1", not numbered on from the two tabs removed.
    EXPECT_EQ(nieuw->objectName(), "g1");
    EXPECT_EQ(scherm->TabSet1->count(), 1);
}

// The saves of the document screens change their table only as a whole: a failing statement
// leaves the rows of the last save.
TEST_F(BijlagenOpslaanTest, AFailedSaveLeavesTheTableAsItWas)
{
    Tf_documentenscherm documenten;
    GridModel& t1 = tab("tekeningen");
    t1.setCell(9, 6, "Plattegrond");
    // The bestek tab and the register cell (26,10) contain "weiger", which the trigger refuses;
    // the tekeningen tab before bestek stores normally.
    tab("bestek").setCell(9, 6, "weiger");
    documenten.grid->model().setCell(26, 10, "weiger");

    const struct {
        const char* tabel;
        std::function<bool(LocalDatabase&, QString*)> opslaan;
    } gevallen[] = {
        {"bijlagenscherm",
         [this](LocalDatabase& db, QString* fout) {
             return scherm->bijlagenscherm_opslaan(db, fout);
         }},
        {"documentenscherm",
         [&documenten](LocalDatabase& db, QString* fout) {
             return documenten.documentenscherm_opslaan(db, fout);
         }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.tabel);
        // A new database for each case, holding one row from an earlier save.
        ProjectDb p;
        const QString tabel = geval.tabel;
        p.voegToe("insert into " + tabel + " (data) values (?)", {"1~10~vorige opslag"});
        // The trigger aborts any insert whose data contains "weiger". For bijlagenscherm that is
        // the second tab's row, so the first tab's row is inserted before the failure.
        p.voegToe("create trigger weiger before insert on " + tabel +
                      " when new.data like '%weiger%' begin select raise(abort, 'geweigerd'); end",
                  {});
        QString fout;
        EXPECT_FALSE(geval.opslaan(p.db, &fout));
        EXPECT_TRUE(fout.contains("geweigerd")) << fout.toStdString();
        // Only the earlier row is left: the old row was not removed and the row inserted before
        // the failure is gone as well.
        EXPECT_EQ(p.rijen("select data from " + tabel, {"data"}),
                  QList<QStringList>({{"1~10~vorige opslag"}}));
    }
}

} // namespace
