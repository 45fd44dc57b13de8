/*
 * Checks GridFiles, which stores a GridModel as a cell file and as tilde-separated memo text. The
 * cell file starts with "cols,rows", then has a "cw c,width" line for each column and a "c,r,text"
 * line for each non-empty cell, with CRLF line ends and UTF-8 text. A line break inside a cell is
 * written as a tab followed by byte 8, and it is read back according to the grid's multi-line
 * setting. Reading checks the counts, stops at the first malformed line while keeping the lines
 * before it, and also accepts Windows-1252 files and files read in pieces. Memo text has
 * "c~r~text" lines in column order and grows the grid when read.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"
#include "rectprinter.h"

#include <QFile>
#include <QTemporaryDir>

#include "gridfiles.h"
#include "gridmodel.h"

namespace {

// On failure this returns an empty array, but the EXPECT still marks the test as failed.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// An ASSERT in a void helper only returns from the helper, so the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class GridCellFile : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name = "grid.dat") const { return dir.filePath(name); }
};

} // namespace

TEST_F(GridCellFile, WritesCountsWidthsAndNonEmptyCellsRowByRow)
{
    // The arguments are columns and then rows, so this grid has 3 columns and 2 rows.
    GridModel g(3, 2);
    g.setFixedRows(1);
    // A hidden column is still written, as "cw 0,0", and the untouched column 1 keeps width 64.
    g.setColWidth(0, 0);
    g.setColWidth(2, 120);
    g.setCell(2, 0, "kop, met komma");
    g.setCell(1, 1, QString::fromUtf8("é~x"));
    g.setCell(0, 1, "eerste");
    g.setCell(2, 1, "tab\tblijft");
    // A merge of a single cell adds nothing to the file.
    g.mergeCells(1, 0, 1, 1); // a one-cell range is no merge
    ASSERT_TRUE(GridFiles::saveCellFile(g, path()));
    // Cells come out row by row and left to right, whatever order they were set in; commas after
    // the first two, tildes and plain tabs are written as they are, and é is written as UTF-8.
    EXPECT_EQ(readBytes(path()), QByteArray("3,2\r\n"
                                            "cw 0,0\r\ncw 1,64\r\ncw 2,120\r\n"
                                            "2,0,kop, met komma\r\n"
                                            "0,1,eerste\r\n"
                                            "1,1,\xC3\xA9~x\r\n"
                                            "2,1,tab\tblijft\r\n"));
}

TEST_F(GridCellFile, LineBreaksAreMappedAndReadBack)
{
    struct Case {
        const char* what;
        QString text;
        QByteArray written; // the cell's part of its line
        QString multiLine;  // read back into a grid with multi-line cells
        QString singleLine; // read back into a grid without
    };
    // Every kind of line break (CRLF, LF or CR) becomes one tab plus byte 8, and a NUL in the text
    // is written as byte 1; a multi-line grid reads each break back as CRLF, while a single-line
    // grid keeps only the text before the first break.
    const Case cases[] = {
        {"CR LF", "a\r\nb", "a\t\bb", "a\r\nb", "a"},
        {"bare LF is written as CR LF", "a\nb\nc", "a\t\bb\t\bc", "a\r\nb\r\nc", "a"},
        {"bare CR", "a\rb", "a\t\bb", "a\r\nb", "a"},
        {"NUL with a line break", QString("x") + QChar(0) + "\ny", "x\x01\t\by",
         QString("x") + QChar(0) + "\r\ny", QString("x") + QChar(0)},
        {"leading line break", "\r\nrest", "\t\brest", "\r\nrest", ""},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        GridModel g(1, 1);
        g.setCell(0, 0, tc.text);
        ASSERT_TRUE(GridFiles::saveCellFile(g, path()));
        // A single column at its default width gives "cw 0,64".
        EXPECT_EQ(readBytes(path()), "1,1\r\ncw 0,64\r\n0,0," + tc.written + "\r\n");
        for (bool multi : {true, false}) {
            GridModel back(1, 1);
            back.setMultiLineCells(multi);
            QString error;
            ASSERT_TRUE(GridFiles::loadCellFile(back, path(), &error)) << error.toStdString();
            EXPECT_EQ(back.cell(0, 0), multi ? tc.multiLine : tc.singleLine);
        }
    }
}

TEST_F(GridCellFile, RoundTripKeepsCountsWidthsFixedCellsAndTexts)
{
    GridModel g(5, 4);
    g.setFixedCols(1);
    g.setFixedRows(1);
    g.setMultiLineCells(true);
    // The (c + r) % 3 pattern leaves some cells empty, and these must come back empty because
    // empty cells are not written.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            if ((c + r) % 3 != 0)
                g.setCell(c, r, QStringLiteral("%1,%2~ \"q\" ,,").arg(c).arg(r));
    g.setCell(4, 3, "twee\r\nregels");
    // A hidden column's width of 0 must round-trip too.
    g.setColWidth(3, 0);
    ASSERT_TRUE(GridFiles::saveCellFile(g, path()));

    // A 1 x 1 grid must grow to the counts in the file.
    GridModel back(1, 1);
    back.setMultiLineCells(true);
    ASSERT_TRUE(GridFiles::loadCellFile(back, path()));
    ASSERT_EQ(back.colCount(), 5);
    ASSERT_EQ(back.rowCount(), 4);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(back.colWidth(c), g.colWidth(c));
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(back.cell(c, r), g.cell(c, r)) << c << "," << r;
    }
}

TEST_F(GridCellFile, ReadingFollowsTheFileRules)
{
    struct Case {
        const char* what;
        QByteArray file;
        bool ok;
        QString cells; // "c,r=text;..." of the 3x3 grid afterwards (old texts are "o")
        int cols, rows;
    };
    // The first line sets the counts but does not empty the cells, and an empty first line keeps
    // the grid's counts; with zero columns or rows the new counts are still applied before the
    // read fails, while a corrupt, negative or absurd count leaves the grid as it was; a malformed
    // cell line stops reading but keeps the lines before it.
    const Case cases[] = {
        {"first line sets counts, cells not emptied", "2,2\r\n0,0,new\r\n", true,
         "0,0=new;1,0=o;0,1=o;1,1=o", 2, 2},
        {"empty first line keeps counts", "\r\n2,2,x\r\n", true, "*o,2,2=x", 3, 3},
        {"cells outside the counts are skipped", "3,3\r\n5,0,far\r\n0,9,far\r\n1,1,in\r\n", true,
         "*o,1,1=in", 3, 3},
        {"split at the first two commas", "3,3\r\n0,1,a,b,,c\r\n", true, "*o,0,1=a,b,,c", 3, 3},
        {"cw sets existing columns only", "3,3\r\ncw 1,77\r\ncw 8,5\r\n", true, "*o", 3, 3},
        {"LF-only line ends are read", "3,3\n1,1,x\n", true, "*o,1,1=x", 3, 3},
        {"byte 8 un-maps", "3,3\r\n0,0,a\tb\x08\x01\r\n", true,
         "*o,0,0=a" /* no multi-line cells: cut at the first CR */, 3, 3},
        {"a tab without byte 8 stays", "3,3\r\n0,0,a\tb\r\n", true, "*o,0,0=a\tb", 3, 3},
        {"no columns", "0,3\r\n", false, "", 0, 3},
        {"no rows", "3,0\r\n", false, "", 3, 0},
        {"corrupt first line", "abc\r\n0,0,x\r\n", false, "*o", 3, 3},
        {"negative count", "-1,3\r\n", false, "*o", 3, 3},
        {"absurd count", "99999999,99999999\r\n", false, "*o", 3, 3},
        {"malformed cell line keeps earlier lines", "3,3\r\n0,0,ok\r\nx,1,bad\r\n1,1,never\r\n",
         false, "*o,0,0=ok", 3, 3},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        writeBytes(path(), tc.file);
        GridModel g(3, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.setCell(c, r, "o");
        QString error;
        // Every failed read gives the same message, ending in the file's path.
        EXPECT_EQ(GridFiles::loadCellFile(g, path(), &error), tc.ok);
        EXPECT_EQ(error, tc.ok ? QString() : "File contains no data or corrupt file " + path());
        EXPECT_EQ(g.colCount(), tc.cols);
        EXPECT_EQ(g.rowCount(), tc.rows);
        // Only the cw case starts this way: cw 1 sets width 77, and "cw 8,5" names a column that
        // does not exist, so it is ignored.
        if (tc.file.startsWith("3,3\r\ncw")) {
            EXPECT_EQ(g.colWidth(1), 77);
        }
        // expected cells: "*o" means every cell "o" unless listed after it
        QStringList parts = tc.cells.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QHash<QString, QString> want;
        bool allOld = false;
        for (QString p : parts) {
            if (p.startsWith("*o")) {
                allOld = true;
                p = p.mid(3);
                if (p.isEmpty())
                    continue;
            }
            const int eq = p.indexOf('=');
            want.insert(p.left(eq), p.mid(eq + 1));
        }
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.colCount(); ++c) {
                const QString key = QStringLiteral("%1,%2").arg(c).arg(r);
                // A cell that is not listed expects "o" under "*o" and an empty text otherwise,
                // since value() of a missing key returns an empty QString.
                const QString expected = want.value(key, allOld ? "o" : want.value(key));
                EXPECT_EQ(g.cell(c, r), expected) << key.toStdString();
            }
    }
}

TEST_F(GridCellFile, MissingFileAndUnwritablePathReportAnError)
{
    GridModel g(2, 2);
    g.setCell(0, 0, "stays");
    QString error;
    // A missing file leaves the grid untouched, and the error names the path.
    EXPECT_FALSE(GridFiles::loadCellFile(g, path("missing.dat"), &error));
    EXPECT_TRUE(error.contains(path("missing.dat"))) << error.toStdString();
    EXPECT_EQ(g.cell(0, 0), "stays");
    error.clear();
    // Saving into a folder that does not exist fails with a message.
    EXPECT_FALSE(GridFiles::saveCellFile(g, path("no/such/folder/x.dat"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(GridCellFile, ReadsAWindows1252FileOfTheEarlierVersion)
{
    // Some of these bytes are not valid UTF-8, so the reader decodes the whole file as
    // Windows-1252.
    writeBytes(path(), "2,1\r\ncw 0,64\r\ncw 1,64\r\n0,0,caf\xE9 \x80 5\r\n1,0,\xE9\t\x08t\r\n");
    GridModel g(1, 1);
    g.setMultiLineCells(true);
    ASSERT_TRUE(GridFiles::loadCellFile(g, path()));
    EXPECT_EQ(g.cell(0, 0), QString::fromUtf8("café € 5"));
    // The tab followed by byte 8 reads back as CRLF in a multi-line grid.
    EXPECT_EQ(g.cell(1, 0), QString::fromUtf8("é\r\nt"));
}

// ---- grid memo text ----

TEST(GridMemoText, WritesColumnByColumnFromTheFirstRow)
{
    // Memo text runs column by column and top to bottom within each column, and by default it
    // leaves out empty cells.
    GridModel g(3, 3);
    g.setCell(0, 0, "kop");
    g.setCell(0, 2, "a~b~c");
    g.setCell(2, 1, "x");
    g.setCell(1, 1, "merged");
    // The covered cell (2,1) is written with the anchor's text "merged" instead of its own "x".
    g.mergeCells(1, 1, 2, 1); // repeats the anchor's text for the covered cell
    EXPECT_EQ(GridFiles::toMemoText(g), "0~0~kop\r\n0~2~a~b~c\r\n1~1~merged\r\n2~1~merged\r\n");

    // firstRow skips the rows above it, nonEmptyOnly = false writes empty cells too, skipCell
    // leaves cells out and transform rewrites each text as it is written.
    GridFiles::MemoOptions o;
    o.firstRow = 1;
    o.nonEmptyOnly = false;
    o.skipCell = [](int c, int r) { return c == 1 && r == 1; };
    o.transform = [](int c, int, const QString& t) { return c == 2 ? "<" + t + ">" : t; };
    // Row 0 is dropped, (1,1) is skipped, the empty cells appear and column 2's texts, the empty
    // one included, are wrapped in angle brackets.
    EXPECT_EQ(GridFiles::toMemoText(g, o),
              "0~1~\r\n0~2~a~b~c\r\n1~2~\r\n2~1~<merged>\r\n2~2~<>\r\n");
}

TEST(GridMemoText, LineBreaksEscapedRoundTripOrFlattened)
{
    GridModel g(2, 1);
    g.setCell(0, 0, "een\ntwee\r\ndrie");
    g.setCell(1, 0, "tilde ~ 1~2~3");

    GridFiles::MemoOptions escaped;
    // With escaping, each line break is written as a tab plus byte 8, as in the cell file; tildes
    // in the text need no escape, because reading splits only at the first two.
    escaped.escapeLineBreaks = true;
    const QString memo = GridFiles::toMemoText(g, escaped);
    EXPECT_EQ(memo, "0~0~een\t\btwee\t\bdrie\r\n1~0~tilde ~ 1~2~3\r\n");
    GridModel back(1, 1);
    ASSERT_TRUE(GridFiles::fromMemoText(back, memo, escaped));
    EXPECT_EQ(back.cell(0, 0), "een\r\ntwee\r\ndrie");
    EXPECT_EQ(back.cell(1, 0), "tilde ~ 1~2~3");

    // By default each line break becomes one space, so the text does not round-trip.
    const QString flat = GridFiles::toMemoText(g);
    EXPECT_EQ(flat, "0~0~een twee drie\r\n1~0~tilde ~ 1~2~3\r\n");
    GridModel back2(1, 1);
    EXPECT_TRUE(GridFiles::fromMemoText(back2, flat));
    EXPECT_EQ(back2.cell(0, 0), "een twee drie");
}

TEST(GridMemoText, ReadingGrowsNeverShrinksAndKeepsUnmentionedCells)
{
    GridModel g(4, 4);
    g.setCell(3, 3, "old");
    g.setCell(0, 0, "old");
    // Blank lines are skipped, LF and CRLF line ends are both read, and the last line needs no
    // line end; the counts grow to the largest index plus one, so column 5 gives 6 columns and row
    // 6 gives 7 rows, and "2~2~" sets an empty text.
    EXPECT_TRUE(GridFiles::fromMemoText(g, "\r\n0~0~new\r\n\r\n1~6~far\n5~1~wide\r\n2~2~"));
    EXPECT_EQ(g.colCount(), 6);
    EXPECT_EQ(g.rowCount(), 7);
    EXPECT_EQ(g.cell(0, 0), "new");
    EXPECT_EQ(g.cell(3, 3), "old");
    EXPECT_EQ(g.cell(1, 6), "far");
    EXPECT_EQ(g.cell(5, 1), "wide");
    // A cell inside the grid leaves the counts as they are, so reading never shrinks the grid.
    EXPECT_TRUE(GridFiles::fromMemoText(g, "0~1~x"));
    EXPECT_EQ(g.rowCount(), 7);

    GridFiles::MemoOptions fresh;
    // clearFirst empties all cells and rowCountFirst sets the row count before the lines are read,
    // here from 7 rows to 12.
    fresh.clearFirst = true;
    fresh.rowCountFirst = 12;
    EXPECT_TRUE(GridFiles::fromMemoText(g, "1~1~y\r\n", fresh));
    EXPECT_EQ(g.rowCount(), 12);
    EXPECT_EQ(g.cell(3, 3), "");
    EXPECT_EQ(g.cell(1, 1), "y");
}

TEST(GridMemoText, ANonIntegerNumberIsAnErrorAfterTheLinesBeforeIt)
{
    // Each line breaks the number rules: text, a fraction, a negative number, an empty number, no
    // tilde at all, or an index too large to use.
    const char* bad[] = {"x~0~v",   "0~y~v",
                         "1.5~0~v", "-1~0~v",
                         "~0~v",    "tekst zonder tilde",
                         "0~~v",    "999999999~999999999~v"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        GridModel g(2, 2);
        QString error;
        // The line before the bad one is applied and the lines after it are not, so the grid is
        // not grown.
        EXPECT_FALSE(GridFiles::fromMemoText(g, QString("1~1~before\r\n") + line + "\r\n0~0~after",
                                             {}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(g.cell(1, 1), "before");
        EXPECT_EQ(g.cell(0, 0), "");
        EXPECT_EQ(g.colCount(), 2);
    }
    GridModel g(1, 1);
    // Row 3 grows the single-row grid to 4 rows.
    EXPECT_TRUE(GridFiles::fromMemoText(g, "0~3")); // no second "~": an empty text
    EXPECT_EQ(g.rowCount(), 4);
}

// Large files are read in pieces of about a megabyte: line ends, the file's encoding and very
// long lines must come out as if the file were read whole.
TEST_F(GridCellFile, LargeFilesReadAsAWhole)
{
    // The shifts -2 to 1 move the CR that ends row 0 to just before, on and just after the 1 MiB
    // mark, so a piece boundary can fall between CR and LF or right next to them.
    constexpr int kMiB = 1 << 20;
    for (int shift = -2; shift <= 1; ++shift) {
        SCOPED_TRACE(shift);
        // Row 0 is padded so that the CR ending it falls at byte kMiB + shift.
        QByteArray file = "2,3\r\n";
        const QByteArray prefix = "0,0,";
        // The first line takes 5 bytes and the cell prefix 4, so the padding is kMiB + shift - 9
        // bytes, which puts the CR at byte kMiB + shift.
        file += prefix + QByteArray(kMiB + shift - file.size() - prefix.size(), 'a') + "\r\n";
        ASSERT_EQ(file.at(kMiB + shift), '\r');
        file += "1,1,caf\xC3\xA9\r\n1,2,laatste";
        writeBytes(path(), file);
        GridModel g(1, 1);
        ASSERT_TRUE(GridFiles::loadCellFile(g, path()));
        // The cell's text is just the padding: kMiB + shift minus the 5 header bytes and the 4
        // prefix bytes.
        EXPECT_EQ(g.cell(0, 0).size(), kMiB + shift - 5 - 4);
        EXPECT_EQ(g.cell(1, 1), QString::fromUtf8("café"));
        EXPECT_EQ(g.cell(1, 2), "laatste");
        // Cell (0,1) is never written, so it must stay empty.
        EXPECT_EQ(g.cell(0, 1), "");
    }

    // one Windows-1252 byte far into the file decides the encoding of all of it
    QByteArray file =
        "1,3\r\n0,0,\xC3\xA9\r\n0,1," + QByteArray(kMiB + kMiB / 2, 'x') + "\r\n0,2,\xE9\r\n";
    // The early \xC3\xA9 is valid UTF-8, but the lone \xE9 about 1.5 MiB later makes the whole
    // file Windows-1252, so the first cell reads as two characters.
    writeBytes(path(), file);
    GridModel g(1, 1);
    ASSERT_TRUE(GridFiles::loadCellFile(g, path()));
    EXPECT_EQ(g.cell(0, 0), QString::fromUtf8("Ã©"));
    EXPECT_EQ(g.cell(0, 1).size(), kMiB + kMiB / 2);
    EXPECT_EQ(g.cell(0, 2), QString::fromUtf8("é"));

    // a byte order mark makes it UTF-8 and is not part of the first line
    writeBytes(path(), "\xEF\xBB\xBF"
                       "1,1\r\n0,0,\xC3\xA9\r\n");
    // The byte order mark is dropped before the first line is parsed, so the counts still read as
    // 1,1 and the text is decoded as UTF-8.
    ASSERT_TRUE(GridFiles::loadCellFile(g, path()));
    EXPECT_EQ(g.colCount(), 1);
    EXPECT_EQ(g.cell(0, 0), QString::fromUtf8("é"));
}
