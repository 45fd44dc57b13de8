/*
 * Tests for GridModel, a table of cells whose text, images, check boxes, radio buttons, sizes,
 * colours, merges and collapsible row groups must stay together. They must stay together when the
 * counts change or when rows and columns are inserted, removed, moved, exchanged or sorted.
 * column() and row() turn a column or a row into one "|"-joined string, so a single comparison
 * shows the whole order. decorateRow stamps a row with values derived from its index, and
 * expectDecorated checks them later, so a moved row shows where it came from. The last test covers
 * the current cell, the selection and the scroll position against fixed rows and columns.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"
#include "rectprinter.h"

#include <QSignalSpy>

#include "gridmodel.h"

namespace {

// Column 0 of every row as one string, e.g. "h|b|a|c": shows where rows went.
QString column(const GridModel& g, int c)
{
    // Reads through cell(), so a cell covered by a merge shows its anchor's text, as with the
    // "4|4" in the column test.
    QStringList out;
    for (int r = 0; r < g.rowCount(); ++r)
        out << g.cell(c, r);
    return out.join(QLatin1Char('|'));
}

// Same as column(), but across one row r, e.g. "0|4|4|3|1|2|6|7" after the column exchange below.
QString row(const GridModel& g, int r)
{
    QStringList out;
    for (int c = 0; c < g.colCount(); ++c)
        out << g.cell(c, r);
    return out.join(QLatin1Char('|'));
}

// Row r of a grid tagged with everything that must travel with it.
void decorateRow(GridModel& g, int r, const QString& tag)
{
    g.setCell(0, r, tag);
    // Every value set here is a function of r: image r + 10, checked on even rows, height 30 + r,
    // red channel r. expectDecorated compares them against the row the data started on.
    g.setImage(1, r, r + 10, Qt::AlignRight | Qt::AlignBottom);
    g.addCheckBox(2, r, r % 2 == 0);
    g.setRowHeight(r, 30 + r);
    g.setCellColor(0, r, QColor(r, 0, 0));
}

// Checks row r against the values decorateRow gave originalRow; e.g. after insertRows(2, 2) the
// row tagged "c" sits at 4 but still holds image 12 and height 32.
void expectDecorated(const GridModel& g, int r, const QString& tag, int originalRow)
{
    SCOPED_TRACE(("row " + QString::number(r) + " tag " + tag).toStdString());
    EXPECT_EQ(g.cell(0, r), tag);
    EXPECT_EQ(g.imageIndex(1, r), originalRow + 10);
    EXPECT_EQ(g.imageAlignment(1, r), Qt::AlignRight | Qt::AlignBottom);
    EXPECT_TRUE(g.hasCheckBox(2, r));
    EXPECT_EQ(g.checkBoxState(2, r), originalRow % 2 == 0);
    EXPECT_EQ(g.rowHeight(r), 30 + originalRow);
    EXPECT_EQ(g.cellStyle(0, r).background, QColor(originalRow, 0, 0));
}

} // namespace

TEST(GridModel, OutsideTheCountsReadsEmptyAndIgnoresWrites)
{
    GridModel g(3, 2);
    g.setCell(1, 1, "x");
    // Each pair lies outside in one way: a negative column or row, one past the last column (3) or
    // row (2), or far beyond both.
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {1000, 1000}}) {
        g.setCell(c, r, "lost");
        g.setImage(c, r, 4);
        g.addCheckBox(c, r, true);
        g.setCellColor(c, r, Qt::red);
        EXPECT_EQ(g.cell(c, r), QString());
        EXPECT_EQ(g.imageIndex(c, r), -1);
        EXPECT_FALSE(g.hasCheckBox(c, r));
        // colWidth only looks at the column, so {0, -1} and {0, 2} still read the default 64,
        // while columns -1, 3 and 1000 read 0.
        EXPECT_EQ(g.colWidth(c), c >= 0 && c < 3 ? 64 : 0);
    }
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.rowCount(), 2);
    // None of the lost writes may have spilled into the one real cell that was set.
    EXPECT_EQ(g.cell(1, 1), "x");
}

TEST(GridModel, ShrinkDiscardsAndGrowthBringsBackEmptyDefaultCells)
{
    GridModel g(4, 4);
    g.setDefaultColWidth(50);
    g.setDefaultRowHeight(20);
    g.setCell(3, 3, "gone");
    g.setCell(1, 1, "kept");
    g.setImage(3, 2, 5);
    g.addCheckBox(2, 3, true);
    g.setColWidth(3, 0);
    g.setRowHeight(3, 0);
    g.mergeCells(2, 2, 2, 2); // reaches beyond the new counts: undone
    g.mergeCells(0, 0, 2, 1); // inside: kept
    g.setColCount(2);
    g.setRowCount(2);
    // Only the merge of columns 0-1 on row 0 survives the shrink to 2 x 2; the one over columns
    // and rows 2-3 is gone.
    EXPECT_EQ(g.merges().size(), 1u);
    g.setColCount(4);
    g.setRowCount(4);
    EXPECT_EQ(g.cell(1, 1), "kept");
    EXPECT_EQ(g.cell(3, 3), "");
    EXPECT_EQ(g.imageIndex(3, 2), -1);
    EXPECT_FALSE(g.hasCheckBox(2, 3));
    // Column 3 had width 0 before the shrink; growing back gives the defaults set above, 50 and
    // 20, not the old sizes.
    EXPECT_EQ(g.colWidth(3), 50);
    EXPECT_EQ(g.rowHeight(3), 20);
    EXPECT_FALSE(g.isMerged(2, 2));
    EXPECT_TRUE(g.isMerged(1, 0));
}

TEST(GridModel, ClearEmptiesContentButKeepsCountsSizesAndStyles)
{
    GridModel g(3, 3);
    g.setCell(0, 0, "a");
    g.setImage(1, 1, 2);
    g.addRadioButton(2, 2, true);
    g.mergeCells(0, 1, 2, 1);
    g.setColWidth(1, 0);
    g.setCellColor(2, 0, Qt::yellow);
    // clear() drops text, images, controls and merges but leaves counts, widths and colours, as
    // the checks below show.
    g.clear();
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.cell(0, 0), "");
    EXPECT_EQ(g.imageIndex(1, 1), -1);
    EXPECT_FALSE(g.hasRadioButton(2, 2));
    EXPECT_TRUE(g.merges().empty());
    EXPECT_EQ(g.colWidth(1), 0);
    EXPECT_EQ(g.cellStyle(2, 0).background, QColor(Qt::yellow));
}

TEST(GridModel, EveryCellOfAMergeReadsAndWritesItsAnchor)
{
    GridModel g(5, 4);
    // Text written to a cell before it is covered is kept underneath and reads again after
    // splitCells below.
    g.setCell(2, 1, "covered before");
    g.setCell(1, 1, "anchor");
    g.mergeCells(1, 1, 3, 2); // columns 1-3, rows 1-2
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(g.cell(c, r), "anchor") << c << "," << r;
            EXPECT_EQ(g.mergedRange(c, r), QRect(1, 1, 3, 2));
        }
    EXPECT_EQ(g.cell(4, 1), "");
    // Writes through covered cells land on the anchor (1,1), so after the split those cells read
    // empty and only the anchor keeps the text, image and colour.
    g.setCell(3, 2, "written via corner");
    g.setImage(2, 2, 7);
    g.setCellColor(3, 1, Qt::green);
    EXPECT_EQ(g.cell(1, 1), "written via corner");
    EXPECT_EQ(g.imageIndex(1, 1), 7);
    EXPECT_EQ(g.cellStyle(1, 2).background, QColor(Qt::green));
    EXPECT_TRUE(g.isMergeAnchor(1, 1));
    EXPECT_FALSE(g.isMergeAnchor(2, 1));

    g.splitCells(2, 2); // any cell of the range splits it
    EXPECT_EQ(g.cell(1, 1), "written via corner");
    EXPECT_EQ(g.cell(2, 1), "covered before");
    EXPECT_EQ(g.cell(3, 2), "");
    EXPECT_EQ(g.imageIndex(2, 2), -1);

    // A new merge replaces the ranges it overlaps; merges are clipped to the counts.
    g.mergeCells(0, 0, 2, 2);
    // The previous merge covers (1,1), so it is replaced; 9 x 9 from (1,1) is clipped to the 5 x 4
    // grid, leaving columns 1-4 and rows 1-3, i.e. QRect(1, 1, 4, 3).
    g.mergeCells(1, 1, 9, 9);
    EXPECT_FALSE(g.isMerged(0, 0));
    EXPECT_EQ(g.mergedRange(4, 3), QRect(1, 1, 4, 3));
    g.splitAll();
    EXPECT_TRUE(g.merges().empty());
}

TEST(GridModel, RowInsertRemoveAndMoveCarryEverythingOfTheRow)
{
    GridModel g(4, 6);
    for (int r = 0; r < 6; ++r)
        decorateRow(g, r, QString(QChar('a' + r)));

    // Two empty rows go in before row 2, so b stays at 1 and c moves to 4; the grid now has 8
    // rows.
    g.insertRows(2, 2);
    EXPECT_EQ(column(g, 0), "a|b|||c|d|e|f");
    EXPECT_EQ(g.rowHeight(2), g.defaultRowHeight());
    EXPECT_EQ(g.imageIndex(1, 2), -1);
    expectDecorated(g, 4, "c", 2);
    expectDecorated(g, 7, "f", 5);

    g.removeRows(1, 3); // b and the two inserted rows
    EXPECT_EQ(column(g, 0), "a|c|d|e|f");
    expectDecorated(g, 1, "c", 2);

    // Row 1 (c) is taken out and put in at 3, so d and e each move up by one.
    g.moveRow(1, 3);
    EXPECT_EQ(column(g, 0), "a|d|e|c|f");
    expectDecorated(g, 3, "c", 2);
    g.moveRow(4, 0);
    EXPECT_EQ(column(g, 0), "f|a|d|e|c");
    expectDecorated(g, 0, "f", 5);

    g.removeRows(3, 100); // clipped to the end
    EXPECT_EQ(column(g, 0), "f|a|d");
    // A negative start removes nothing: column(g, 0) below is unchanged.
    g.removeRows(-1, 1);
    g.insertRows(99, 1); // appends
    EXPECT_EQ(column(g, 0), "f|a|d|");
}

TEST(GridModel, MergesFollowRowOperations)
{
    struct Case {
        const char* what;
        std::function<void(GridModel&)> op;
        QRect vertical;   // merge of column 0 rows 2-4, anchor text "V"
        QRect horizontal; // merge of row 6 columns 1-2, anchor text "H"
    };
    // QRects are (left, top, width, height), starting from the vertical merge (0, 2, 1, 3) and the
    // horizontal one (1, 6, 2, 1). E.g. removeRows(1, 3) deletes rows 1-3, which leaves one row of
    // the vertical merge, so it is undone, and moves the horizontal merge up to row 3.
    const Case cases[] = {
        {"insert above", [](GridModel& g) { g.insertRows(1, 2); }, {0, 4, 1, 3}, {1, 8, 2, 1}},
        {"insert inside widens",
         [](GridModel& g) { g.insertRows(3, 1); },
         {0, 2, 1, 4},
         {1, 7, 2, 1}},
        {"insert below", [](GridModel& g) { g.insertRows(5, 1); }, {0, 2, 1, 3}, {1, 7, 2, 1}},
        {"remove a covered row",
         [](GridModel& g) { g.removeRows(3, 1); },
         {0, 2, 1, 2},
         {1, 5, 2, 1}},
        {"remove the anchor row",
         [](GridModel& g) { g.removeRows(2, 1); },
         {0, 2, 1, 2},
         {1, 5, 2, 1}},
        {"remove all but one row undoes",
         [](GridModel& g) { g.removeRows(1, 3); },
         {},
         {1, 3, 2, 1}},
        {"move the horizontal merge's row",
         [](GridModel& g) { g.moveRow(6, 0); },
         {0, 3, 1, 3},
         {1, 0, 2, 1}},
        {"move a row out of the vertical merge tears it",
         [](GridModel& g) { g.moveRow(3, 7); },
         {},
         {1, 5, 2, 1}},
        {"move a row across the vertical merge shifts it",
         [](GridModel& g) { g.moveRow(7, 0); },
         {0, 3, 1, 3},
         {1, 7, 2, 1}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        GridModel g(3, 8);
        g.setCell(0, 2, "V");
        // v3 sits in covered row 3, which becomes the anchor row when row 2 is removed. The check
        // below still expects "V" there, so the anchor text travels with the merge.
        g.setCell(0, 3, "v3");
        g.setCell(1, 6, "H");
        g.mergeCells(0, 2, 1, 3);
        g.mergeCells(1, 6, 2, 1);
        tc.op(g);
        std::vector<QRect> expected;
        // A default QRect is null and means that merge must no longer exist.
        if (!tc.vertical.isNull())
            expected.push_back(tc.vertical);
        expected.push_back(tc.horizontal);
        std::vector<QRect> actual = g.merges();
        // Sorts by left column, not top: the vertical merge (column 0) then comes before the
        // horizontal one (column 1), the order of expected.
        auto byTop = [](const QRect& a, const QRect& b) { return a.left() < b.left(); };
        std::sort(actual.begin(), actual.end(), byTop);
        EXPECT_EQ(actual, expected);
        if (!tc.vertical.isNull()) {
            EXPECT_EQ(g.cell(0, tc.vertical.top()), "V");
        }
        // Column 2 is covered by the horizontal merge, so reading it proves the merge still maps
        // to its anchor text "H".
        EXPECT_EQ(g.cell(2, tc.horizontal.top()), "H");
    }
}

TEST(GridModel, ColumnOperationsCarryCellsWidthsImagesAndMerges)
{
    GridModel g(8, 2);
    for (int c = 0; c < 8; ++c) {
        g.setCell(c, 0, QString::number(c));
        g.setColWidth(c, 10 * c);
        g.setImage(c, 1, c);
    }
    g.mergeCells(4, 0, 2, 1); // "4" over columns 4-5
    g.exchangeCols(1, 4, 2);  // blocks 1-2 and 4-5 change places, widths with them
    // The order is now columns 0, 4, 5, 3, 1, 2, 6, 7; the column that came from 5 reads "4"
    // because the moved merge still covers it.
    EXPECT_EQ(row(g, 0), "0|4|4|3|1|2|6|7");
    EXPECT_EQ(g.colWidth(1), 40);
    // Column 5 now holds old column 2 (width 20), and column 2 holds old column 5, whose image
    // index is 5.
    EXPECT_EQ(g.colWidth(5), 20);
    EXPECT_EQ(g.imageIndex(2, 1), 5);
    EXPECT_EQ(g.mergedRange(2, 0), QRect(1, 0, 2, 1));

    g.exchangeCols(1, 2, 2); // overlapping blocks: refused
    EXPECT_EQ(row(g, 0), "0|4|4|3|1|2|6|7");

    g.insertCols(2, 1); // inside the merge: it widens
    EXPECT_EQ(g.mergedRange(1, 0), QRect(1, 0, 3, 1));
    EXPECT_EQ(g.colWidth(2), g.defaultColWidth());
    g.removeCols(0, 2); // removes the anchor column: the text stays on the new anchor
    EXPECT_EQ(g.mergedRange(0, 0), QRect(0, 0, 2, 1));
    EXPECT_EQ(row(g, 0), "4|4|3|1|2|6|7");
    // After the insert, old column 2 was at 3; removing columns 0-1 brings it to 1 with its image
    // 5.
    EXPECT_EQ(g.imageIndex(1, 1), 5);

    // Column 6 holds "7" with width 70 and moves to position 2, shifting 3, 1, 2 and 6 to the
    // right.
    g.moveCol(6, 2);
    EXPECT_EQ(row(g, 0), "4|4|7|3|1|2|6");
    EXPECT_EQ(g.colWidth(2), 70);
}

TEST(GridModel, SortIsStableAndFollowsItsMode)
{
    // In the numeric case, "x" and "" both count as 0 and keep their order between -2 and 1.5. The
    // locale case gives a, b, B, C, where code points would put B and C first. In the blanks-last
    // case, " " counts as blank like "", and both follow a and b in their original order.
    struct Case {
        const char* what;
        SortMode mode;
        bool blanksLast;
        QStringList keys; // column 1 of rows 1.., in order
        QString expected; // column 0 (tags) after sorting, row 0 fixed
    };
    // Keys go to rows a, b, c, ... in order. In the first case -1 (f), "2,5" (d), 9 (c) and 10 (a)
    // come first as numbers, then the texts a (e) and b (b).
    const Case cases[] = {
        {"auto: numbers numerically, before texts",
         SortMode::Auto,
         false,
         {"10", "b", "9", "2,5", "a", "-1"},
         "h|f|d|c|a|e|b"},
        {"auto: equal keys keep their order",
         SortMode::Auto,
         false,
         {"2", "1", "2", "1"},
         "h|b|d|a|c"},
        {"numeric: a text counts as 0",
         SortMode::Numeric,
         false,
         {"3", "x", "-2", "", "1.5"},
         "h|c|b|d|e|a"},
        {"text: locale order, not code points",
         SortMode::Text,
         false,
         {"b", "B", "a", "C"},
         "h|c|a|b|d"},
        {"text ignoring case: equal keys stay",
         SortMode::TextNoCase,
         false,
         {"b", "A", "a", "B"},
         "h|b|c|a|d"},
        {"blanks first by default", SortMode::Text, false, {"b", "", "a"}, "h|b|c|a"},
        {"blanks last", SortMode::Text, true, {"", "b", " ", "a"}, "h|d|b|a|c"},
        {"blanks last, numeric", SortMode::Numeric, true, {"", "5", "-3"}, "h|c|b|a"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        GridModel g(3, tc.keys.size() + 1);
        // Row 0 is fixed and stays out of the sort; its key "zzz-header" would otherwise sort to
        // the end in the text cases.
        g.setFixedRows(1);
        g.setCell(0, 0, "h");
        g.setCell(1, 0, "zzz-header");
        for (int i = 0; i < tc.keys.size(); ++i) {
            g.setCell(0, i + 1, QString(QChar('a' + i)));
            g.setCell(1, i + 1, tc.keys[i]);
        }
        g.sortByColumn(1, tc.mode, tc.blanksLast);
        EXPECT_EQ(column(g, 0), tc.expected);
    }
}

TEST(GridModel, SortMovesWholeRowsAndSortsOnHiddenColumns)
{
    GridModel g(3, 4);
    // Column 2 gets width 0, yet its keys, 4 - r (a=4 down to d=1), still decide the order.
    g.setColWidth(2, 0);
    for (int r = 0; r < 4; ++r) {
        decorateRow(g, r, QString(QChar('a' + r)));
        g.setCell(2, r, QString::number(4 - r));
    }
    // There are no fixed rows here, so row 0 is sorted as well and the whole order reverses.
    g.sortByColumn(2, SortMode::Numeric);
    EXPECT_EQ(column(g, 0), "d|c|b|a");
    expectDecorated(g, 0, "d", 3);
    expectDecorated(g, 3, "a", 0);
}

TEST(GridModel, NodesCollapseByHidingRowsAndFollowInsertions)
{
    GridModel g(2, 10);
    g.setRowHeight(3, 40);
    g.addNode(1, 4); // rows 1-4, children 2-4
    g.addNode(6, 3); // rows 6-8
    EXPECT_EQ(g.nodeSpan(1), 4);
    // Collapsing sets the children's heights to 0 and leaves heading row 1 and the rows outside
    // the node visible.
    g.setNodeCollapsed(1, true);
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(g.rowHeight(r) == 0, r >= 2 && r <= 4) << r;
    g.setRowHeight(3, 50); // kept for when the node opens
    // Old row 3, holding height 50, moves to 5, and the node at 6 moves to 8.
    g.insertRows(3, 2);    // inside the node: it grows and the new rows are hidden too
    EXPECT_EQ(g.nodeSpan(1), 6);
    EXPECT_EQ(g.rowHeight(3), 0);
    EXPECT_TRUE(g.isNode(8));
    // The node now at 8 covers rows 8-10, so its child row 9 is hidden.
    g.collapseAll();
    EXPECT_EQ(g.rowHeight(9), 0);
    g.expandAll();
    EXPECT_FALSE(g.isNodeCollapsed(1));
    // Expanding restores 50, the height set while row 3 was hidden, and row 9, which never had a
    // height of its own, gets the default.
    EXPECT_EQ(g.rowHeight(5), 50);
    EXPECT_EQ(g.rowHeight(9), g.defaultRowHeight());

    g.removeRows(1, 1); // the heading goes: so does the node
    EXPECT_FALSE(g.isNode(1));
    // After the heading went, the node from 8 moved to 7 with rows 7-9; removing row 8 leaves a
    // span of 2.
    g.removeRows(8, 1); // a child goes: the node shrinks
    EXPECT_EQ(g.nodeSpan(7), 2);
    g.removeNode(7);
    EXPECT_FALSE(g.isNode(7));
}

TEST(GridModel, CheckBoxesAndRadioButtons)
{
    GridModel g(3, 2);
    g.setCell(0, 0, "text stays");
    g.addCheckBox(0, 0, true);
    EXPECT_TRUE(g.checkBoxState(0, 0));
    EXPECT_EQ(g.cell(0, 0), "text stays");
    g.setCheckBoxState(0, 0, false);
    EXPECT_FALSE(g.checkBoxState(0, 0));

    // The fourth argument binds the box to the cell text: the state is written as "Y" or "N", and
    // setting the text to "Y" checks it.
    g.addCheckBox(1, 0, true, true); // bound to the text
    EXPECT_EQ(g.cell(1, 0), "Y");
    g.setCheckBoxState(1, 0, false);
    EXPECT_EQ(g.cell(1, 0), "N");
    g.setCell(1, 0, "Y");
    EXPECT_TRUE(g.checkBoxState(1, 0));
    EXPECT_TRUE(g.isCheckBoxBoundToText(1, 0));

    // A radio button is a separate control: check-box calls neither see nor change it, and only
    // removeRadioButton removes it.
    g.addRadioButton(2, 1, true);
    EXPECT_TRUE(g.radioState(2, 1));
    EXPECT_FALSE(g.hasCheckBox(2, 1));
    g.setCheckBoxState(2, 1, false); // not a check box: no effect
    EXPECT_TRUE(g.radioState(2, 1));
    g.removeCheckBox(2, 1);
    EXPECT_TRUE(g.hasRadioButton(2, 1));
    g.removeRadioButton(2, 1);
    EXPECT_EQ(g.control(2, 1), CellControl::None);
}

TEST(GridModel, CurrentCellStaysOutOfTheFixedAreaAndInsideTheCounts)
{
    GridModel g(6, 6);
    // With 2 fixed rows and one fixed column on each side, only columns 1-4 and rows 2-5 can hold
    // the current cell.
    g.setFixedRows(2);
    g.setFixedCols(1);
    g.setFixedRightCols(1);
    QSignalSpy moved(&g, &GridModel::currentChanged);
    g.setCurrent(0, 0);
    EXPECT_EQ(std::pair(g.col(), g.row()), std::pair(1, 2));
    // (5, 9) is clamped to the last movable column, 4, and the last row, 5.
    g.setCurrent(5, 9);
    EXPECT_EQ(std::pair(g.col(), g.row()), std::pair(4, 5));
    EXPECT_EQ(moved.count(), 1); // the first call found the cell already there
    g.setRowHeight(3, 0);
    g.setCurrent(2, 3); // code may make a hidden row current
    EXPECT_EQ(g.row(), 3);

    // Row select widens the selection to all movable columns of the current row 3.
    g.setRowSelect(true);
    EXPECT_EQ(g.selection(), QRect(QPoint(1, 3), QPoint(4, 3)));
    g.setSelection(3, 4, 2, 2); // range off: stays the current row
    EXPECT_EQ(g.selection(), QRect(QPoint(1, 3), QPoint(4, 3)));
    g.setRangeSelect(true);
    // With range select on, the rows between the two corners, 5 and 2, give rows 2-5, still over
    // the full movable width.
    g.setSelection(3, 5, 2, 2);
    EXPECT_EQ(g.selection(), QRect(QPoint(1, 2), QPoint(4, 5)));

    // A top row inside the fixed rows is moved to the first movable row, 2.
    g.setTopRow(0);
    EXPECT_EQ(g.topRow(), 2);
    g.setTopRow(5);
    // With 4 rows the last row is 3: the current row 3 stays, and top row 5 is pulled back to 3.
    g.setRowCount(4); // shrinking pulls cursor and scroll position in
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.topRow(), 3);
}
