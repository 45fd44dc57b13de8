/*
 * Tests Tf_documentenscherm, a register whose data rows are of kinds such as "a", "oa", "doc" and
 * "tel". It covers the register's first layout, loading a documents grid file and rebuilding its
 * images, restoring stored widths, refusing broken files, loading through Button5Click, what
 * FormActivate changes, cursor placement and document numbering. The fixture builds on
 * HoofdschermTest, makes a new register for each test and publishes it in f_documentenscherm.
 * Tests that need the main screen take one from maak() and set f_s, which TearDown clears together
 * with alg_aktiviteit and alg_oa. schrijfBestand writes files through GridFiles::saveCellFile in
 * the register's shape: column 1 holds the row kind, (3,1) the document counter, row 4 the stored
 * widths, and data starts at row 10.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../main/hoofdscherm_fixture.h"
#include "advstringgrid.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "gridfiles.h"
#include "project/u_projectinfo.h"

namespace {

// One register row as the documents grid file stores it: column -> text.
using Rij = std::vector<std::pair<int, QString>>;

class DocumentenschermTest : public HoofdschermTest {
protected:
    void SetUp() override
    {
        HoofdschermTest::SetUp();
        scherm = std::make_unique<Tf_documentenscherm>();
        f_documentenscherm = scherm.get();
    }
    void TearDown() override
    {
        // Clears the globals the cursor test sets, and drops f_s, which some tests point at a main
        // screen from maak().
        alg_aktiviteit.clear();
        alg_oa.clear();
        scherm.reset();
        f_s = nullptr;
        HoofdschermTest::TearDown();
    }
    GridModel& m() { return scherm->grid->model(); }

    // Writes a documents grid file of the register's shape with the given data rows from 10
    // and the given cells of the fixed rows.
    QString schrijfBestand(const std::vector<Rij>& rijen, const Rij& breedtes = {})
    {
        // Rows 0 to 9 are the register's fixed rows, so the n given rows fill rows 10 to 9 + n.
        GridModel g(Tf_documentenscherm::kolommen, 10 + int(rijen.size()));
        for (int c = 0; c < g.colCount(); ++c)
            g.setColWidth(c, m().colWidth(c)); // the widths of the register that saved it
        // The counter "17" shows, after a load, that the fixed rows come from the file.
        g.setCell(3, 1, "17");
        // Row 4 carries the stored widths as text, one cell per given column.
        for (const auto& [c, tekst] : breedtes)
            g.setCell(c, 4, tekst);
        for (size_t i = 0; i < rijen.size(); ++i)
            for (const auto& [c, tekst] : rijen[i])
                g.setCell(c, 10 + int(i), tekst);
        const QString bestand = pad("Villa.dat");
        // EXPECT, not ASSERT, because the helper returns a value; the path is returned even if the
        // write failed.
        EXPECT_TRUE(GridFiles::saveCellFile(g, bestand));
        return bestand;
    }

    std::unique_ptr<Tf_documentenscherm> scherm;
};

TEST_F(DocumentenschermTest, NewRegisterHasItsLayout)
{
    const GridModel& g = m();
    // 32 columns and 11 rows: ten fixed rows plus row 10, the one data row.
    EXPECT_EQ(g.colCount(), 32);
    EXPECT_EQ(g.rowCount(), 11);
    EXPECT_EQ(g.fixedCols(), 20);
    EXPECT_EQ(g.fixedRows(), 10);
    // Columns 0 to 20 have width 0 and are hidden; only columns 21 to 31 are shown.
    for (int c = 0; c <= 20; ++c)
        EXPECT_EQ(g.colWidth(c), 0) << "column " << c;
    const int breedtes[] = {12, 12, 20, 10, 70, 225, 117, 134, 100, 200, 400};
    for (int c = 21; c <= 31; ++c)
        EXPECT_EQ(g.colWidth(c), breedtes[c - 21]) << "column " << c;
    EXPECT_EQ(g.rowHeight(0), 22);
    // Rows 1 to 10 have height 0, so the empty data row is hidden too.
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(g.rowHeight(r), 0) << "row " << r;
    EXPECT_EQ(g.col(), 25);
    EXPECT_EQ(g.cell(26, 0), "naam/document");
    EXPECT_EQ(g.cell(31, 0), "opmerkingen");
}

TEST_F(DocumentenschermTest, LoaderRebuildsStateImagesAndClearsSelectionMarks)
{
    // Each case is one data row. img21 to img24 are the image indices expected in columns 21 to 24
    // after the load, with -1 for none.
    struct Geval {
        const char* wat;
        Rij rij;
        int img21, img22, img23, img24;
    };
    const std::vector<Geval> gevallen = {
        {"activity", {{1, "a"}, {2, "1"}, {12, "1"}}, -1, -1, -1, -1},
        {"oa in distribution, quote in", {{1, "oa"}, {8, "b"}, {13, "binnen"}}, 24, -1, 6, -1},
        {"oa without quote", {{1, "oa"}, {13, "geen"}}, -1, -1, 31, -1},
        {"incoming with files", {{1, "doc"}, {9, "b"}, {7, "a.pdf^"}}, 24, 25, -1, -1},
        {"incoming without files", {{1, "doc"}, {9, "b"}}, -1, 25, -1, -1},
        {"outgoing not sent", {{1, "doc"}, {9, "u"}, {7, "3-1,"}, {12, "1"}}, -1, 21, 22, 24},
        {"outgoing sent", {{1, "doc"}, {9, "u"}, {10, "d"}}, -1, 21, 23, -1},
        {"outgoing downloaded", {{1, "doc"}, {9, "u"}, {10, "d"}, {6, "x"}}, -1, 21, 44, -1},
        {"blank sent mark", {{1, "doc"}, {9, "u"}, {10, "  "}, {6, "x"}}, -1, 21, 22, -1},
        {"doc without direction", {{1, "doc"}, {10, "d"}}, -1, -1, 23, -1},
        {"incoming call", {{1, "tel"}, {9, "b"}}, -1, 25, 56, -1},
        {"outgoing call", {{1, "tel"}, {9, "u"}}, -1, 21, 56, -1},
    };
    std::vector<Rij> rijen;
    for (const Geval& g : gevallen)
        rijen.push_back(g.rij);
    const QString bestand = schrijfBestand(rijen);
    // An image left from before the load does not survive it.
    m().setRowCount(13);
    m().setImage(21, 12, 35);

    ASSERT_TRUE(scherm->documentenbestand_laden(bestand));
    // The file's shape replaces the register's: 10 fixed rows plus one row per case.
    ASSERT_EQ(m().rowCount(), 10 + int(gevallen.size()));
    EXPECT_EQ(m().cell(3, 1), "17");
    for (size_t i = 0; i < gevallen.size(); ++i) {
        const int r = 10 + int(i);
        const Geval& g = gevallen[i];
        EXPECT_EQ(m().imageIndex(21, r), g.img21) << g.wat;
        EXPECT_EQ(m().imageIndex(22, r), g.img22) << g.wat;
        EXPECT_EQ(m().imageIndex(23, r), g.img23) << g.wat;
        EXPECT_EQ(m().imageIndex(24, r), g.img24) << g.wat;
        // Column 12 holds the selection marks and is emptied on load, even where the file had "1".
        EXPECT_EQ(m().cell(12, r), "") << g.wat;
    }
}

TEST_F(DocumentenschermTest, LoaderRestoresStoredWidthsFromColumn25On)
{
    // Row 4 stores 33 for column 24, 90 for 25, "abc" for 26 and "0" for 30.
    const QString bestand =
        schrijfBestand({{{1, "a"}}}, {{24, "33"}, {25, "90"}, {26, "abc"}, {30, "0"}});
    ASSERT_TRUE(scherm->documentenbestand_laden(bestand));
    // Column 24 keeps its default 10, because stored widths apply only from column 25 on.
    EXPECT_EQ(m().colWidth(24), 10);
    EXPECT_EQ(m().colWidth(25), 90);
    // "abc" is not a number and leaves column 26 at its default 225.
    EXPECT_EQ(m().colWidth(26), 225);
    // "0" is taken as a width and hides column 30, whose default is 200.
    EXPECT_EQ(m().colWidth(30), 0);
    // Column 31 has no stored width and keeps 400.
    EXPECT_EQ(m().colWidth(31), 400);
}

TEST_F(DocumentenschermTest, AFileThatCannotBeLoadedLeavesTheRegisterAsItWas)
{
    const struct {
        const char* wat;
        const char* inhoud; // nullptr: no file
    } gevallen[] = {
        {"missing file", nullptr},
        {"no columns or rows", "0,0\r\n"},
        {"unreadable counts", "kolommen\r\n"},
        {"corrupt line halfway", "32,12\r\n1,10,a\r\nkapot\r\n1,11,oa\r\n"},
    };
    for (const auto& g : gevallen) {
        // Set again before every case, so a load that touched the register in any case would show.
        m().setCell(26, 10, "blijft");
        const QString bestand = pad(QString("los-%1.dat").arg(g.wat));
        if (g.inhoud)
            schrijf(bestand, g.inhoud);
        QString fout;
        // A failed load returns false and always fills fout with a message.
        EXPECT_FALSE(scherm->documentenbestand_laden(bestand, &fout)) << g.wat;
        EXPECT_FALSE(fout.isEmpty()) << g.wat;
        EXPECT_EQ(m().colCount(), 32) << g.wat;
        EXPECT_EQ(m().rowCount(), 11) << g.wat;
        EXPECT_EQ(m().cell(1, 10), "") << g.wat;
        EXPECT_EQ(m().cell(26, 10), "blijft") << g.wat;
    }
}

TEST_F(DocumentenschermTest, Button5ReadsTheGridFileOfTheOpenProject)
{
    Tf_s& hoofd = maak();
    f_s = &hoofd;
    hoofd.projectmap = programmamap.path();
    hoofd.projectnaam = "Villa";
    EXPECT_FALSE(scherm->Button5Click()); // no file yet: nothing is said, nothing changes
    EXPECT_EQ(m().rowCount(), 11);

    // The file is written as Villa.dat, the name of the project set above.
    schrijfBestand(
        {{{1, "a"}, {2, "1"}, {21, "Metselwerk (12)"}}, {{1, "oa"}, {2, "1"}, {13, "binnen"}}});
    EXPECT_TRUE(scherm->Button5Click());
    EXPECT_EQ(m().cell(21, 10), "Metselwerk (12)");
    // Loading through the button also rebuilds the images: the "oa" row with "binnen" gets 6 in
    // column 23, as in the loader test.
    EXPECT_EQ(m().imageIndex(23, 11), 6);
}

TEST_F(DocumentenschermTest, ActivationSetsCaptionMergesActivityRowsAndRemovesMarks)
{
    Tf_s& hoofd = maak();
    f_s = &hoofd;
    hoofd.projectnaam = "Villa";

    // An empty register keeps its one data row hidden.
    scherm->FormActivate();
    // The window title carries the project name.
    EXPECT_EQ(scherm->windowTitle(), "Documentenscherm - Villa");
    EXPECT_EQ(m().rowHeight(10), 0);

    ASSERT_TRUE(scherm->documentenbestand_laden(schrijfBestand(
        {{{1, "a"}, {2, "1"}, {21, "Metselwerk (12)"}}, {{1, "oa"}, {2, "1"}, {26, "Bouw BV"}}})));
    // Row 11 gets a selection mark and is hidden, to show that activation clears the one and shows
    // the other.
    m().setCell(12, 11, "1");
    m().setRowHeight(11, 0); // hidden by a screen view
    // A profile name is added to the title in parentheses.
    hoofd.profielnaam = "kantoor";
    scherm->FormActivate();

    EXPECT_EQ(scherm->windowTitle(), "Documentenscherm - Villa (kantoor)");
    // The row-0 headings over columns 21 to 25 become one merged cell, which shows "kenmerk".
    EXPECT_EQ(m().mergedRange(23, 0), QRect(21, 0, 5, 1));
    EXPECT_EQ(m().cell(25, 0), "kenmerk");
    // The activity row 10 is merged over all eleven shown columns, 21 to 31; the "oa" row 11 is
    // not merged.
    EXPECT_EQ(m().mergedRange(30, 10), QRect(21, 10, 11, 1));
    EXPECT_FALSE(m().isMerged(26, 11));
    EXPECT_EQ(m().cell(12, 11), "");
    // Both data rows get the default height again, including row 11, which was hidden.
    EXPECT_EQ(m().rowHeight(10), m().defaultRowHeight());
    EXPECT_EQ(m().rowHeight(11), m().defaultRowHeight());
    // Activation puts the cursor on the first data row.
    EXPECT_EQ(m().row(), 10);
}

TEST_F(DocumentenschermTest, CursorGoesToTheSharedActivityAndSubcontractor)
{
    Tf_projectinfo info;
    f_projectinfo = &info;
    Tf_bijlagenscherm bijlagen;
    f_bijlagenscherm = &bijlagen;
    bijlagen.grid_aanmaken("tekeningen");

    // Activity 1 with subcontractors X5 and X7, activity 2 with X9 and X7.
    const QStringList soorten = {"a", "oa", "oa", "a", "oa", "oa"};
    const QStringList aktiviteiten = {"1", "1", "1", "2", "2", "2"};
    const QStringList oas = {"", "X5", "X7", "", "X9", "X7"};
    // Rows 10 to 15 hold two blocks, each an "a" row followed by its "oa" rows; column 2 is the
    // activity, column 3 the subcontractor.
    m().setRowCount(16);
    for (int i = 0; i < soorten.size(); ++i) {
        m().setCell(1, 10 + i, soorten[i]);
        m().setCell(2, 10 + i, aktiviteiten[i]);
        m().setCell(3, 10 + i, oas[i]);
    }
    const struct {
        const char* aktiviteit;
        const char* oa;
        int rij;
    } gevallen[] = {
        {"2", "", 13},   {"2", "X7", 15},
        {"1", "X7", 12}, {"1", "X9", 14}, // found further down, in the next activity's block
        {"1", "Q", 10},  {"3", "", 11},   // no such activity: the cursor stays
    };
    for (const auto& g : gevallen) {
        // Each case starts at (25,11), so a cursor that stays ends on row 11.
        m().setCurrent(25, 11);
        alg_aktiviteit = g.aktiviteit;
        alg_oa = g.oa;
        scherm->cursor_positioneren();
        EXPECT_EQ(m().row(), g.rij) << g.aktiviteit << "/" << g.oa;
        // The column becomes 26 in every case, even when the row does not change.
        EXPECT_EQ(m().col(), 26);
    }
}

TEST_F(DocumentenschermTest, DocumentNumbersCountOnFromTheCounter)
{
    // An empty counter at (3,1) yields "1"; a number is raised by one and written back, so each
    // call hands out a new number.
    EXPECT_EQ(scherm->get_uniek_docnumber(), "1");
    m().setCell(3, 1, "41");
    EXPECT_EQ(scherm->get_uniek_docnumber(), "42");
    EXPECT_EQ(m().cell(3, 1), "42");
}

} // namespace
