/*
 * Tests how Tf_documentenscherm stores its register, both to a grid file through
 * gridbestand_opslaan and to the documentenscherm table through documentenscherm_opslaan, and how
 * leegmaken empties it. The fixture sets the short date format to d/M/yyyy, so the dates in column
 * 25 read the same on any machine, and resets it afterwards. vulRegister fills a small register
 * with texts that hold the characters the stored forms must keep. Each test then writes that
 * register and reads it back, or empties it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "advstringgrid.h"
#include "common/gridmemo.h"
#include "documents/u_documentenscherm.h"
#include "projectdb.h"
#include "systemlocale.h"

namespace {

class DocumentenOpslaanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SystemLocale::setShortDateFormat("d/M/yyyy");
        scherm = std::make_unique<Tf_documentenscherm>();
    }
    void TearDown() override
    {
        scherm.reset();
        SystemLocale::reset();
    }
    GridModel& m() { return scherm->grid->model(); }

    // An activity with one subcontractor and two documents; texts that the stored forms must
    // carry: "~", a double quote, a comma and line breaks.
    void vulRegister()
    {
        // Rows 10 to 13 take the four data rows.
        m().setRowCount(14);
        m().setCell(3, 1, "17");
        m().setCell(25, 4, "90"); // the width the user gave column 25
        const QStringList rijen[] = {
            {"a", "7", "", "", "21.10", "Metselwerk ~ gevels"},
            {"oa", "7", "501", "", "", "", "", "", "", "", "", "", "binnen"},
            {"doc", "7", "501", "4", "", "", "1-2,", "", "u", "d"},
            {"doc", "7", "501", "5"},
        };
        // value(c - 1) puts list entry i in column i + 1, so each list fills columns from 1 up.
        for (int i = 0; i < 4; ++i)
            for (int c = 1; c <= rijen[i].size(); ++c)
                m().setCell(c, 10 + i, rijen[i].value(c - 1));
        m().setCell(26, 11, "Bouw \"BV\", Utrecht");
        m().setCell(26, 12, "   offerte.pdf");
        m().setCell(31, 12, "eerste regel\r\ntweede regel");
        // Column 25 holds dates: 5/3/2026 is valid under d/M/yyyy, while 31/2/2026 is not a date.
        m().setCell(25, 12, "5/3/2026");
        m().setCell(25, 13, "31/2/2026");
        m().setCell(26, 13, "   brief.pdf");
    }

    std::unique_ptr<Tf_documentenscherm> scherm;
};

TEST_F(DocumentenOpslaanTest, GridFileReadsBackAsTheSameRegister)
{
    vulRegister();
    m().setCell(31, 12, "één regel, met ~ en \"aanhalingstekens\"");
    m().setColWidth(26, 310);
    QTemporaryDir map;
    const QString pad = map.filePath("Villa.dat");
    QString fout;
    ASSERT_TRUE(scherm->gridbestand_opslaan(pad, &fout)) << fout.toStdString();

    Tf_documentenscherm terug;
    ASSERT_TRUE(terug.documentenbestand_laden(pad, &fout)) << fout.toStdString();
    const GridModel& t = terug.grid->model();
    // The file restores the register's exact shape, every cell and the width 310 given to column
    // 26.
    ASSERT_EQ(t.colCount(), m().colCount());
    ASSERT_EQ(t.rowCount(), m().rowCount());
    for (int c = 0; c < m().colCount(); ++c)
        for (int r = 0; r < m().rowCount(); ++r)
            EXPECT_EQ(t.cell(c, r), m().cell(c, r)) << c << "," << r;
    EXPECT_EQ(t.colWidth(26), 310);

    // A folder that is not there: told, and no file.
    const QString ontbreekt = map.filePath("geen map/Villa.dat");
    EXPECT_FALSE(scherm->gridbestand_opslaan(ontbreekt, &fout));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_FALSE(QFile::exists(ontbreekt));
}

TEST_F(DocumentenOpslaanTest, StoredRegisterHoldsDatesInStoredFormAndReadsBack)
{
    vulRegister();
    ProjectDb p;
    p.voegToe("insert into documentenscherm (data) values (?)", {"1~10~vorige opslag"});
    QString fout;
    // Saved twice onto a table that already holds a row; each save replaces the rows, so one row
    // remains.
    ASSERT_TRUE(scherm->documentenscherm_opslaan(p.db, &fout)) << fout.toStdString();
    ASSERT_TRUE(scherm->documentenscherm_opslaan(p.db, &fout)) << fout.toStdString();
    const QList<QStringList> opgeslagen = p.rijen("select data from documentenscherm", {"data"});
    ASSERT_EQ(opgeslagen.size(), 1); // saving twice leaves one row

    GridModel terug;
    QStringList meldingen;
    // gridmemo::inlezen reads the stored text into a plain model, so the stored form itself is
    // checked.
    ASSERT_TRUE(gridmemo::inlezen(terug, opgeslagen[0][0], "documentenscherm", meldingen));
    const struct {
        int c, r;
        const char* tekst;
    } verwacht[] = {
        {25, 12, "05-03-2026"},     // shown date in its stored form
        {25, 13, "fout 31/2/2026"}, // no date
        {25, 4, "90"},              // the hidden rows keep their values
        {25, 0, ""},                // the heading row is not stored
        {26, 11, "Bouw \"BV\", Utrecht"},
        {6, 10, "Metselwerk ~ gevels"},
        {31, 12, "eerste regel\r\ntweede regel"},
        {3, 1, "17"},
    };
    for (const auto& v : verwacht)
        EXPECT_EQ(terug.cell(v.c, v.r), v.tekst) << v.c << "," << v.r;
    // Column 25 is left out because its dates change form, and row 0 because headings are not
    // stored.
    for (int c = 0; c < m().colCount(); ++c)
        for (int r = 1; r < m().rowCount(); ++r)
            if (c != 25) {
                EXPECT_EQ(terug.cell(c, r), m().cell(c, r)) << c << "," << r;
            }
}

TEST_F(DocumentenOpslaanTest, EmptyingLeavesAnEmptyRegisterWithItsHeadings)
{
    vulRegister();
    m().setImage(23, 11, 6);
    m().mergeCells(21, 10, 11, 1);
    scherm->leegmaken();

    EXPECT_EQ(m().rowCount(), 11);
    EXPECT_EQ(m().colCount(), 32);
    EXPECT_EQ(m().rowHeight(10), 0);
    EXPECT_TRUE(m().merges().empty());
    const QStringList koppen = {"kenmerk",  "naam/document", "plaats",     "contact",
                                "telefoon", "email",         "opmerkingen"};
    for (int c = 0; c < m().colCount(); ++c) {
        for (int r = 0; r < m().rowCount(); ++r) {
            // Columns 25 to 31 each have one heading in row 0, taken from koppen at index c - 25;
            // every other cell is empty.
            const QString verwacht = r == 0 && c >= 25 ? koppen[c - 25] : QString();
            EXPECT_EQ(m().cell(c, r), verwacht) << c << "," << r;
            EXPECT_EQ(m().imageIndex(c, r), -1) << c << "," << r;
        }
    }
}

} // namespace
