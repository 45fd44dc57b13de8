/*
 * Tests the attachments screen Tf_bijlagenscherm. They cover the layout of a new tab grid from
 * grid_aanmaken, copying activity rows into a later tab, and reading stored tabs back from the
 * bijlagenscherm table. Each grid has 9 fixed columns and 10 fixed rows. Attachment columns start
 * at 9 and are numbered in row 0; activity rows start at 10 and are numbered in column 0. Cells
 * (1,1) and (1,2) hold the last column and row numbers. Stored tabs are "col~row~text" lines built
 * with ProjectDb::memo, read back with their images, widths and messages for unreadable lines.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>

#include "advstringgrid.h"
#include "documents/u_bijlagenscherm.h"
#include "project/u_projectinfo.h"
#include "projectdb.h"

namespace {

// Project information is made before the screen, because new grids take their number from its
// uniek_gridnummer field; TearDown destroys the two in reverse order.
class BijlagenschermTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        info = std::make_unique<Tf_projectinfo>();
        f_projectinfo = info.get();
        scherm = std::make_unique<Tf_bijlagenscherm>();
        f_bijlagenscherm = scherm.get();
    }
    void TearDown() override
    {
        scherm.reset();
        info.reset();
    }
    GridModel& grid(int i) { return scherm->gridlist.at(i)->model(); }

    std::unique_ptr<Tf_projectinfo> info;
    std::unique_ptr<Tf_bijlagenscherm> scherm;
};

// Integer division rounded up for positive numbers: naarBoven(250, 100) is 3.
int naarBoven(int a, int b)
{
    return (a + b - 1) / b;
}

TEST_F(BijlagenschermTest, FirstTabGridHasItsLayoutNumbersAndCounters)
{
    info->uniek_gridnummer->setText("7");
    AdvStringGrid* g = scherm->grid_aanmaken("tekeningen");
    const GridModel& m = g->model();
    const QSize schermmaat = QGuiApplication::primaryScreen()->geometry().size();

    EXPECT_EQ(g->objectName(), "g1");
    EXPECT_EQ(m.fixedCols(), 9);
    EXPECT_EQ(m.fixedRows(), 10);
    // Enough 100-wide columns to fill the screen width less 272, plus the ten leading ones: on a
    // 1920 wide screen, 1648 / 100 rounded up is 17, giving 27.
    EXPECT_EQ(m.colCount(), naarBoven(schermmaat.width() - 272, 100) + 10);
    const int kophoogte = 4 * m.defaultRowHeight() + 12;
    // Rows are worked out the same way from the height below a header of four default rows plus
    // 12.
    EXPECT_EQ(m.rowCount(), naarBoven(schermmaat.height() - kophoogte, m.defaultRowHeight()) + 10);

    // Columns 0 to 4 and 7 are hidden with width 0; column 9, the first attachment column, is 100
    // wide.
    const int breedtes[] = {0, 0, 0, 0, 0, 60, 198, 0, 14, 100};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(m.colWidth(c), breedtes[c]) << "column " << c;
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m.rowHeight(r), 0) << "row " << r;
    EXPECT_EQ(m.rowHeight(5), m.defaultRowHeight());
    EXPECT_EQ(m.rowHeight(9), 12);
    // Cell (7,8) lies in the merged block of columns 5 to 8 and rows 5 to 9.
    EXPECT_EQ(m.mergedRange(7, 8), QRect(5, 5, 4, 5));

    // Attachment columns numbered from 0, activity rows from 0; counters hold the last.
    EXPECT_EQ(m.cell(9, 0), "0");
    // Column 9 is numbered 0, so the last column's number is colCount - 10, and row numbers work
    // out as rowCount - 11.
    EXPECT_EQ(m.cell(m.colCount() - 1, 0), QString::number(m.colCount() - 10));
    EXPECT_EQ(m.cell(0, 1), "uniek kolno");
    EXPECT_EQ(m.cell(1, 1), m.cell(m.colCount() - 1, 0));
    EXPECT_EQ(m.cell(0, 10), "0");
    EXPECT_EQ(m.cell(0, 2), "uniek rowno");
    EXPECT_EQ(m.cell(1, 2), QString::number(m.rowCount() - 11));

    EXPECT_EQ(m.cell(1, 3), "tekeningen");
    EXPECT_EQ(m.cell(1, 5), "tekeningen");
    // The counter held 7; the grid takes 8 and writes 8 back into the project field.
    EXPECT_EQ(m.cell(1, 4), "8");
    EXPECT_EQ(info->uniek_gridnummer->text(), "8");

    ASSERT_EQ(scherm->TabSet1->count(), 1);
    EXPECT_EQ(scherm->TabSet1->tabText(0), "tekeningen");
    EXPECT_EQ(scherm->TabSet1->currentIndex(), 0);
}

TEST_F(BijlagenschermTest, LaterTabCopiesTheActivitiesOfTheFirstAndShowsOnItsTab)
{
    info->uniek_gridnummer->clear(); // empty counts as 0
    AdvStringGrid* eerste = scherm->grid_aanmaken("tekeningen");
    GridModel& e = eerste->model();
    e.setRowCount(14);
    e.setCell(1, 2, "3");
    const QStringList rij10 = {"0", "c:12", "e:Metselwerk", "p", "z", "12", "Metselwerk", "2"};
    for (int c = 0; c < rij10.size(); ++c)
        e.setCell(c, 10, rij10[c]);
    e.setCell(4, 11, "b");
    e.setCell(9, 10, "X"); // attachment marks are not copied

    // With the counter empty, the first tab got 1 and this one gets 2.
    AdvStringGrid* tweede = scherm->grid_aanmaken("bestek");
    const GridModel& t = tweede->model();
    EXPECT_EQ(tweede->objectName(), "g2");
    EXPECT_EQ(t.cell(1, 4), "2");
    EXPECT_EQ(e.cell(1, 4), "1");
    // The second tab copies the first's row count and its row counter in (1,2).
    EXPECT_EQ(t.rowCount(), 14);
    for (int c = 0; c < rij10.size(); ++c)
        EXPECT_EQ(t.cell(c, 10), rij10[c]) << "column " << c;
    EXPECT_EQ(t.cell(9, 10), "");
    EXPECT_EQ(t.cell(1, 2), "3");
    EXPECT_EQ(t.imageIndex(8, 10), 20); // "z" carries its image to the new tab
    EXPECT_EQ(t.cell(4, 11), "b");
    EXPECT_EQ(t.imageIndex(8, 11), -1); // "b" does not

    // The grids are pages of one QStackedWidget, and the page shown follows the selected tab.
    auto* stapel = qobject_cast<QStackedWidget*>(tweede->parentWidget());
    ASSERT_NE(stapel, nullptr);
    EXPECT_EQ(stapel->currentWidget(), tweede);
    scherm->TabSet1->setCurrentIndex(0);
    EXPECT_EQ(stapel->currentWidget(), eerste);
}

TEST_F(BijlagenschermTest, StoredTabsComeBackInOrderWithImagesAndWidths)
{
    ProjectDb p;
    // Tab "bestek" is stored second but numbered first.
    p.voegToe("insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)",
              {1, tekst::schone("tekeningen \"A\""),
               ProjectDb::memo({"0~10~0",          "0~11~1",
                                "0~12~2",          "1~1~2",
                                "1~2~2",           "1~3~tekeningen \"A\"",
                                "4~10~z",          "4~11~b",
                                "5~10~12",         "6~10~Metselwerk ~ gevels",
                                "6~11~Timmerwerk", "9~1~150",
                                "9~2~srv7",        "9~3~b",
                                "9~6~Plattegrond", "9~11~X",
                                "10~1~vervallen",  "10~6~Gevels",
                                "11~1~80",         "13~0~4",
                                "13~6~Doorsnede"})});
    p.voegToe(
        "insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)",
        {0, "bestek",
         ProjectDb::memo({"0~10~0", "0~11~1", "0~12~2", "1~3~bestek", "2~5~srv9", "4~5~e",
                          "5~5~bestek.pdf", "4~10~z", "4~12~b", "9~2~srv3", "9~6~Hoofdstuk 1"})});

    QStringList meldingen;
    ASSERT_TRUE(scherm->bijlagenscherm_inlezen(p.db, meldingen));
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join('\n').toStdString();
    ASSERT_EQ(scherm->gridlist.size(), 2);
    // Tabs follow volgno, not the order in which the rows were inserted.
    EXPECT_EQ(scherm->TabSet1->tabText(0), "bestek");
    EXPECT_EQ(scherm->TabSet1->tabText(1), "tekeningen \"A\"");

    const GridModel& a = grid(1);
    EXPECT_EQ(a.cell(1, 3), "tekeningen \"A\"");
    EXPECT_EQ(a.cell(6, 10), "Metselwerk ~ gevels");
    EXPECT_EQ(a.cell(9, 11), "X");
    // The activity rows are those of the tab itself: no more rows, and no marking of the
    // first tab where this one stored none.
    EXPECT_EQ(a.rowCount(), 13);
    EXPECT_EQ(a.cell(4, 12), "");

    struct Afbeelding {
        int c, r, index;
        Qt::Alignment uitlijning;
    };
    // Images for activities "z" and "b" go in column 8, the "b" mark on an attachment column sits
    // in row 9, and a stored server reference in row 2 gives the uploaded image in row 8.
    const Afbeelding verwacht_a[] = {
        {8, 10, 20, Qt::AlignHCenter | Qt::AlignBottom}, // activity "z"
        {8, 11, 19, Qt::AlignHCenter | Qt::AlignBottom}, // activity "b"
        {9, 9, 34, Qt::AlignHCenter | Qt::AlignBottom},  // column marked "b"
        {9, 8, 33, Qt::AlignLeft | Qt::AlignBottom},     // uploaded attachment
        {8, 12, -1, {}},
        {10, 8, -1, {}},
        {10, 9, -1, {}},
    };
    for (const Afbeelding& v : verwacht_a) {
        EXPECT_EQ(a.imageIndex(v.c, v.r), v.index) << v.c << "," << v.r;
        if (v.index >= 0) {
            EXPECT_EQ(a.imageAlignment(v.c, v.r), v.uitlijning) << v.c << "," << v.r;
        }
    }
    // Widths of attachment columns from row 1, 60 when it holds no number; a free column keeps
    // the default width.
    EXPECT_EQ(a.colWidth(9), 150);
    EXPECT_EQ(a.colWidth(10), 60);
    EXPECT_EQ(a.colWidth(11), 100);
    EXPECT_EQ(a.colWidth(13), 60);

    // Tab sent as one file: the image sits before the corner's text; none on the columns.
    const GridModel& b = grid(0);
    // Cells 2, 4 and 5 of row 5 hold a server reference, "e" and the file name; the image is then
    // placed top-left in the corner cell instead of on the columns.
    EXPECT_EQ(b.imageIndex(5, 5), 33);
    EXPECT_EQ(b.imageAlignment(5, 5), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(b.imageIndex(9, 8), -1);
    EXPECT_EQ(b.imageIndex(8, 10), 20);
    EXPECT_EQ(b.imageIndex(8, 12), 19);
}

TEST_F(BijlagenschermTest, AFilledLastColumnGetsANumberedFreeColumnAfterIt)
{
    ProjectDb p;
    const int laatste = 40; // beyond the columns a new tab grid gets on any screen
    p.voegToe("insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)",
              {0, "tekeningen",
               ProjectDb::memo({"0~10~0", "1~1~31", QString("%1~6~Detail").arg(laatste)})});
    QStringList meldingen;
    ASSERT_TRUE(scherm->bijlagenscherm_inlezen(p.db, meldingen));
    const GridModel& m = grid(0);
    // The filled column 40 gets a free column 41 after it, numbered from the stored counter: 31 +
    // 1 = 32, which also becomes the counter in (1,1).
    EXPECT_EQ(m.colCount(), laatste + 2);
    EXPECT_EQ(m.cell(laatste + 1, 0), "32");
    EXPECT_EQ(m.cell(1, 1), "32");
}

TEST_F(BijlagenschermTest, UnreadableLinesAreReportedWithTheirTableAndTheRestIsRead)
{
    ProjectDb p;
    p.voegToe("insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)",
              {0, "tekeningen",
               ProjectDb::memo({"0~10~0", "x~3~kapot", "9~y~kapot", "zonder tilde", "-1~2~min",
                                "9~6~Plattegrond", "9~1~120"})});
    p.voegToe("insert into bijlagenscherm (volgno, naam, data) values (?, ?, ?)",
              {1, "bestek", ProjectDb::memo({"0~10~0", "9~6~Bestek"})});

    QStringList meldingen;
    // Four lines cannot be read: a non-numeric column, a non-numeric row, a line without tildes
    // and a negative column. Reading reports each of them and returns false, but still builds both
    // tabs from the other lines.
    EXPECT_FALSE(scherm->bijlagenscherm_inlezen(p.db, meldingen));
    ASSERT_EQ(meldingen.size(), 4);
    EXPECT_EQ(meldingen[0],
              "Een regel van de tabel bijlagenscherm kon niet gelezen worden: x~3~kapot");
    EXPECT_TRUE(meldingen[3].endsWith(": -1~2~min"));
    ASSERT_EQ(scherm->gridlist.size(), 2);
    EXPECT_EQ(grid(0).cell(9, 6), "Plattegrond");
    EXPECT_EQ(grid(0).colWidth(9), 120);
    EXPECT_EQ(grid(1).cell(9, 6), "Bestek");
}

TEST_F(BijlagenschermTest, NoStoredTabsLeaveTheScreenEmptyAndAMissingTableIsReported)
{
    ProjectDb p;
    QStringList meldingen;
    // An empty table counts as success and leaves no grids, with the tab bar hidden.
    EXPECT_TRUE(scherm->bijlagenscherm_inlezen(p.db, meldingen));
    EXPECT_TRUE(scherm->gridlist.isEmpty());
    EXPECT_EQ(scherm->TabSet1->count(), 0);
    EXPECT_TRUE(scherm->TabSet1->isHidden());

    ASSERT_TRUE(p.db.exec("drop table bijlagenscherm"));
    // Once the table is dropped, reading fails with one message about the table itself.
    EXPECT_FALSE(scherm->bijlagenscherm_inlezen(p.db, meldingen));
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].startsWith("De tabel bijlagenscherm kon niet gelezen worden"));
}

} // namespace
