/*
 * Tests the comparison screen Tf_mirror against a ProjectDb. It covers the layout of a new
 * activity grid and the reading of stored comparisons, whose cells are "column~row~text" entries,
 * into grids with bands, merges and images. It also checks the reporting of unreadable lines and a
 * missing table, the placing of memos in their bands, and the rule that picks the memo image. The
 * fixture fixes the clock and the short date format, so dates in the grid are predictable.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "../documents/projectdb.h"
#include "advstringgrid.h"
#include "clock.h"
#include "comparison/u_mirror.h"
#include "systemlocale.h"

namespace {

class MirrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With format "d/M/yyyy", the creation date shows as "9/3/2026".
        Clock::setFixed(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
        SystemLocale::setShortDateFormat("d/M/yyyy");
        scherm = std::make_unique<Tf_mirror>();
        f_mirror = scherm.get();
    }
    void TearDown() override
    {
        scherm.reset();
        Clock::reset();
        SystemLocale::reset();
    }
    GridModel& grid(int i) { return scherm->mirrorlist.at(i)->model(); }

    // Stores one row in table mirror, with the cell list packed by ProjectDb::memo and the name
    // escaped by tekst::schone.
    void bewaar(ProjectDb& p, const QString& kode, const QString& naam, const QStringList& cellen)
    {
        p.voegToe(
            "insert into mirror (aktiviteits_kode, aktiviteits_kodering, aktiviteits_naam, "
            "datum, calculator, data_spiegel) values (?, ?, ?, ?, ?, ?)",
            {kode, "12", tekst::schone(naam), "Jansen", "01-02-2026", ProjectDb::memo(cellen)});
    }

    // Two quote bands: "Bouw BV" (oa 501, blocked) at 14-18 and "begroting" (ZZ1, with a
    // registered document) at 19-23; line rows 11-12 and a subtotal row 13.
    static QStringList tweeBanden()
    {
        QStringList c = {"1~1~7",
                         "1~2~12",
                         "1~3~Metselwerk",
                         "1~4~Jansen",
                         "1~5~01-02-2026",
                         "1~13~sub",
                         "10~11~01.1",
                         "11~11~gevel ~ noord",
                         "11~12~\"kalkzand\"",
                         "10~13~subtotaal gevels",
                         "12~11~120"};
        const QString banden[2][3] = {{"14", "Bouw BV", "501"}, {"19", "begroting", "ZZ1"}};
        for (const auto& b : banden) {
            // For "Bouw BV", k is 14: rows 0 and 2 of columns 14 to 18 get the name and the
            // numbers 1 to 5, row 1 of column 14 gets "501", and row 10 of columns 14 and 16 gets
            // the titles.
            const int k = b[0].toInt();
            for (int i = 0; i < 5; ++i) {
                c << QString("%1~0~%2").arg(k + i).arg(b[1]);
                c << QString("%1~2~%2").arg(k + i).arg(i + 1);
            }
            c << QString("%1~1~%2").arg(k).arg(b[2]);
            c << QString("%1~10~ehp").arg(k) << QString("%1~10~opmerkingen").arg(k + 2);
        }
        c << "15~6~1"           // Bouw BV blocked
          << "19~3~raming.pdf"; // the budget with a registered document
        return c;
    }

    std::unique_ptr<Tf_mirror> scherm;
};

TEST_F(MirrorTest, NewActivityGridHasItsLayoutHeaderAndRowNumbers)
{
    AdvStringGrid* g = scherm->maak_grid("7", "12", "Metselwerk", "Jansen", "niet gebruikt");
    ASSERT_EQ(scherm->mirrorlist.size(), 1);
    EXPECT_EQ(scherm->mirrorlist.first(), g);
    const GridModel& m = g->model();
    // 19 columns, of which the first 14 are fixed, along with the first 11 rows.
    EXPECT_EQ(m.colCount(), 19);
    EXPECT_EQ(m.fixedCols(), 14);
    EXPECT_EQ(m.fixedRows(), 11);
    EXPECT_GT(m.rowCount(), 30 + 11 - 1);
    // Only columns 10 to 13 are visible; the band slots from column 14 on start hidden.
    const int breedtes[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64, 230, 80, 50, 0, 0, 0, 0, 0};
    for (int c = 0; c < 19; ++c)
        EXPECT_EQ(m.colWidth(c), breedtes[c]) << "column " << c;
    // Rows 1 to 9 hold the header at height 0; row 10 carries the column titles.
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(m.rowHeight(r), 0) << "row " << r;
    EXPECT_EQ(m.rowHeight(10), m.defaultRowHeight());
    const QStringList titels = {"kode", "omschrijving", "hoeveelheid", "ehd"};
    for (int i = 0; i < titels.size(); ++i)
        EXPECT_EQ(m.cell(10 + i, 10), titels[i]);
    const QStringList kop = {"7", "12", "Metselwerk", "Jansen", "9/3/2026"};
    for (int i = 0; i < kop.size(); ++i)
        EXPECT_EQ(m.cell(1, 1 + i), kop[i]) << "row " << 1 + i;
    // Column 0 numbers the rows, and cell 0,0 holds the last row number.
    EXPECT_EQ(m.cell(0, 1), "1");
    EXPECT_EQ(m.cell(0, m.rowCount() - 1), QString::number(m.rowCount() - 1));
    EXPECT_EQ(m.cell(0, 0), QString::number(m.rowCount() - 1));

    bool magBewerken = true;
    g->onCanEditCell(12, 10, magBewerken);
    EXPECT_FALSE(magBewerken);
    g->onCanEditCell(12, 11, magBewerken);
    EXPECT_TRUE(magBewerken);
}

TEST_F(MirrorTest, StoredComparisonsComeBackWithBandsMergesAndImages)
{
    ProjectDb p;
    bewaar(p, "7", "Metselwerk \"buiten\"", tweeBanden());
    bewaar(p, "8", "Timmerwerk \"binnen\"", {"1~1~8", "10~11~02.1"});

    QStringList meldingen;
    ASSERT_TRUE(scherm->mirrorscherm_inlezen(p.db, meldingen));
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join('\n').toStdString();
    ASSERT_EQ(scherm->mirrorlist.size(), 2);

    const GridModel& m = grid(0);
    // The 14 fixed columns plus five per band: 14 + 2 × 5 = 24.
    EXPECT_EQ(m.colCount(), 24);
    // The header as stored: the calculator and the date in their own rows.
    EXPECT_EQ(m.cell(1, 3), "Metselwerk");
    EXPECT_EQ(m.cell(1, 4), "Jansen");
    EXPECT_EQ(m.cell(1, 5), "01-02-2026");
    // Text after the second "~" is kept whole, inner "~" and quotes included.
    EXPECT_EQ(m.cell(11, 11), "gevel ~ noord");
    EXPECT_EQ(m.cell(11, 12), "\"kalkzand\"");

    // Each band shows its first three columns at 90, 90 and 150 px; the other two stay hidden.
    const int breedtes[] = {90, 90, 150, 0, 0, 90, 90, 150, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m.colWidth(14 + i), breedtes[i]) << "column " << 14 + i;
    // The name in row 0 spans the band's five columns, so any column of the band returns the same
    // range.
    EXPECT_EQ(m.mergedRange(16, 0), QRect(14, 0, 5, 1));
    EXPECT_EQ(m.mergedRange(23, 0), QRect(19, 0, 5, 1));
    EXPECT_EQ(m.cell(18, 0), "Bouw BV");
    // The subtotal text of row 13 spans columns 10 to 13, while the line rows stay unmerged.
    EXPECT_EQ(m.mergedRange(12, 13), QRect(10, 13, 4, 1));
    EXPECT_FALSE(m.isMerged(12, 12));

    // Blocked without memo; the document mark on the title cell of its own band.
    EXPECT_EQ(m.imageIndex(16, 10), 0);
    EXPECT_EQ(m.imageAlignment(16, 10), Qt::AlignRight | Qt::AlignBottom);
    // The budget band is not blocked and has no memo yet, so its column 21 has no image.
    EXPECT_EQ(m.imageIndex(21, 10), -1);
    EXPECT_EQ(m.imageIndex(19, 10), 3);
    EXPECT_EQ(m.imageIndex(14, 10), -1);

    // A grid whose text lacks header cells keeps what the stored row and the creation gave.
    EXPECT_EQ(grid(1).cell(1, 3), "Timmerwerk \"binnen\"");
    EXPECT_EQ(grid(1).cell(1, 4), "Jansen");
    EXPECT_EQ(grid(1).cell(1, 5), "9/3/2026");
    EXPECT_EQ(grid(1).colWidth(14), 0); // the empty band slot stays hidden

    // Without attachment tabs the activity list holds the comparisons themselves.
    ASSERT_EQ(scherm->onderdeelcombo->count(), 2);
    EXPECT_EQ(scherm->onderdeelcombo->itemText(0), "Metselwerk");
    EXPECT_EQ(scherm->aktkodecombo->itemText(1), "8");
    // The first comparison starts as the working grid; picking another activity switches it.
    EXPECT_EQ(scherm->werkgrid, scherm->mirrorlist.first());
    EXPECT_EQ(scherm->Edit2->text(), "Jansen");
    scherm->onderdeelcombo->setCurrentIndex(1);
    EXPECT_EQ(scherm->werkgrid, scherm->mirrorlist.at(1));
}

TEST_F(MirrorTest, UnreadableLinesAreReportedAndTheRestIsRead)
{
    ProjectDb p;
    // One line has a non-numeric column and one a non-numeric row; each is reported with its text,
    // while the other lines still land in the grid.
    bewaar(p, "7", "Metselwerk", {"1~1~7", "a~11~kapot", "10~b~kapot", "10~11~01.1"});
    bewaar(p, "8", "Timmerwerk", {"1~1~8"});
    QStringList meldingen;
    EXPECT_FALSE(scherm->mirrorscherm_inlezen(p.db, meldingen));
    EXPECT_EQ(meldingen,
              QStringList({"Een regel van de tabel mirror kon niet gelezen worden: a~11~kapot",
                           "Een regel van de tabel mirror kon niet gelezen worden: 10~b~kapot"}));
    ASSERT_EQ(scherm->mirrorlist.size(), 2);
    EXPECT_EQ(grid(0).cell(10, 11), "01.1");
    EXPECT_EQ(grid(1).cell(1, 1), "8");

    ASSERT_TRUE(p.db.exec("drop table mirror"));
    meldingen.clear();
    // Without the table, the read fails with a single message.
    EXPECT_FALSE(scherm->mirrorscherm_inlezen(p.db, meldingen));
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].startsWith("De tabel mirror kon niet gelezen worden"));
}

TEST_F(MirrorTest, MemosGoToTheirBandWithTheMatchingImage)
{
    ProjectDb p;
    bewaar(p, "7", "Metselwerk", tweeBanden());
    QStringList meldingen;
    ASSERT_TRUE(scherm->mirrorscherm_inlezen(p.db, meldingen));
    // Memos are matched by activity code and band code; those for activity 9 or band 777 find no
    // target and are skipped without failing the read.
    const char* sql = "insert into memos (aktiviteits_id, oa_id, memo) values (?, ?, ?)";
    p.voegToe(sql, {"7", "501", tekst::schone("prijs \"incl.\" steigers\r\ntweede regel")});
    p.voegToe(sql, {"7", "ZZ1", "eigen raming"});
    p.voegToe(sql, {"9", "501", "geen grid"});
    p.voegToe(sql, {"7", "777", "geen band"});

    ASSERT_TRUE(scherm->memos_inlezen(p.db));
    const GridModel& m = grid(0);
    // The memo lands unescaped in row 6 of its band's first column; the blocked band's image
    // becomes 2 and the budget band's becomes 1.
    EXPECT_EQ(m.cell(14, 6), "prijs \"incl.\" steigers\r\ntweede regel");
    EXPECT_EQ(m.imageIndex(16, 10), 2); // memo of a blocked quote
    EXPECT_EQ(m.cell(19, 6), "eigen raming");
    EXPECT_EQ(m.imageIndex(21, 10), 1);
    EXPECT_EQ(m.cell(24, 6), "");

    ASSERT_TRUE(p.db.exec("drop table memos"));
    EXPECT_FALSE(scherm->memos_inlezen(p.db));
}

TEST(MirrorMemoImage, FollowsMemoAndBlockedFlag)
{
    const struct {
        const char* memo;
        const char* vlag;
        int afbeelding;
    } gevallen[] = {
        {"tekst", "1", 2}, {"  ", "1", 2}, {"tekst", "", 1},
        {"", "1", 0},      {"  ", "", -1}, {"", "", -1},
    };
    for (const auto& g : gevallen) {
        GridModel m(19, 12);
        m.setImage(16, 10, 3);
        m.setCell(14, 6, g.memo);
        m.setCell(15, 6, g.vlag);
        Tf_mirror::memo_afbeelding(m, 14);
        EXPECT_EQ(m.imageIndex(16, 10), g.afbeelding) << "'" << g.memo << "' / '" << g.vlag << "'";
    }
}

} // namespace
