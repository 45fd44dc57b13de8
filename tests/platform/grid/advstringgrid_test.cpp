/*
 * Drives a shown AdvStringGrid with real mouse and key events through QTest, and checks its
 * geometry, navigation, editing and events against its GridModel. The fixture fills a 20 x 60 grid
 * with "col/row" texts, so every cell's content names its position. cellRect gives rectangles in
 * the grid widget's coordinates, so clicks subtract the viewport position. Event handlers such as
 * onKeyDown and onCellsChanged are function members that the tests set to lambdas, and some of
 * them change values through reference arguments. The last test shows that a grid can share an
 * outside model and falls back to its own when that model is destroyed.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"
#include "rectprinter.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "advstringgrid.h"

namespace {

// A shown grid of 20 columns x 60 rows: fixed columns 0-1, fixed right column 19, fixed row 0.
class GridView : public testing::Test {
protected:
    void SetUp() override
    {
        GridModel& m = grid.model();
        m.setColCount(20);
        m.setRowCount(60);
        m.setFixedCols(2);
        m.setFixedRows(1);
        m.setFixedRightCols(1);
        m.setDefaultColWidth(50);
        m.setDefaultRowHeight(20);
        // Texts of the form "c/r" make any wrong cell show where it came from.
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 20; ++c)
                m.setCell(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
        // At 50 pixels per column and 20 pixels per row, this size shows only part of the grid, so
        // there is room to scroll both ways.
        grid.resize(400, 300);
        grid.show();
        // Geometry, clicks and grabs need the window really exposed, not just shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Clicks the middle of a cell as the user would.
    void click(int c, int r, Qt::KeyboardModifiers mods = {})
    {
        // cellRect is empty for a cell out of view, and clicking its position would hit some other
        // cell.
        const QRect rect = grid.cellRect(c, r);
        ASSERT_FALSE(rect.isEmpty()) << c << "," << r;
        // Subtracting the viewport position turns grid coordinates into the viewport's own
        // coordinates, which is where the mouse event is sent.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, mods,
                          rect.center() - grid.viewport()->pos());
    }

    AdvStringGrid grid;
};

} // namespace

TEST_F(GridView, FixedRowsAndColumnsStayInPlaceWhileTheRestScrolls)
{
    // These rectangles, taken before scrolling, are the reference for the checks after it.
    const QRect fixedCol = grid.cellRect(1, 5);
    const QRect fixedRow = grid.cellRect(4, 0);
    const QRect rightCol = grid.cellRect(19, 5);
    const QRect firstScrolling = grid.cellRect(2, 1);
    ASSERT_FALSE(fixedCol.isEmpty());
    ASSERT_FALSE(rightCol.isEmpty());
    // The right fixed column lies against the viewport's right edge instead of following column
    // 18.
    EXPECT_EQ(rightCol.right() + 1, grid.viewport()->geometry().right() + 1); // at the edge
    // The first scrolling column starts right after the last fixed column, with no gap.
    EXPECT_EQ(firstScrolling.left(), fixedCol.right() + 1);

    int scrolled = 0;
    // onTopLeftChanged must fire once for each call that changes the top row or the left column.
    grid.onTopLeftChanged = [&] { ++scrolled; };
    grid.setTopRow(30);
    grid.setLeftCol(6);
    EXPECT_EQ(scrolled, 2);
    // The vertical scroll bar's value is the top row number itself, not a pixel offset.
    EXPECT_EQ(grid.verticalScrollBar()->value(), 30);

    // the fixed cells of the rows and columns now in view stand where the others stood
    EXPECT_EQ(grid.cellRect(1, 30).left(), fixedCol.left());
    EXPECT_EQ(grid.cellRect(1, 30).width(), fixedCol.width());
    EXPECT_EQ(grid.cellRect(6, 0).top(), fixedRow.top());
    EXPECT_EQ(grid.cellRect(19, 30).left(), rightCol.left());
    EXPECT_EQ(grid.cellRect(6, 30).topLeft(), firstScrolling.topLeft());
    // The fixed row scrolls sideways with the columns, so column 4, now left of left column 6, is
    // out of view.
    EXPECT_TRUE(grid.cellRect(4, 0).isEmpty()); // scrolled away
    EXPECT_TRUE(grid.cellRect(2, 5).isEmpty());

    int c = -1, r = -1;
    ASSERT_TRUE(grid.mouseToCell(fixedCol.center(), c, r));
    // mouseToCell works on position: fixedCol stood on row 5, four rows below the first scrolling
    // row 1, and the first scrolling row is now 30, so 30 + 4 = 34.
    EXPECT_EQ(std::pair(c, r), std::pair(1, 34)); // row 5 stood there: now row 30 + 4
    ASSERT_TRUE(grid.mouseToCell(firstScrolling.center(), c, r));
    EXPECT_EQ(std::pair(c, r), std::pair(6, 30));
    // On a miss it returns false and sets both outputs to -1.
    EXPECT_FALSE(grid.mouseToCell(QPoint(-5, -5), c, r));
    EXPECT_EQ(std::pair(c, r), std::pair(-1, -1));

    // the fixed column is painted in the fixed colour after scrolling, too
    grid.setFixedColor(QColor(255, 255, 0));
    // The grab repaints the viewport, and one pixel inside column 0 of row 40, a row scrolled in
    // later, must carry the fixed colour; the offset of 1,1 keeps the sample off the cell's
    // border.
    const QImage shot = grid.viewport()->grab().toImage();
    const QPoint inFixed = grid.cellRect(0, 40).topLeft() - grid.viewport()->pos() + QPoint(1, 1);
    EXPECT_EQ(QColor(shot.pixel(inFixed)), QColor(255, 255, 0));
}

TEST_F(GridView, HiddenColumnsAndRowsTakeNoSpaceAndKeysPassThem)
{
    GridModel& m = grid.model();
    // A width or height of 0 hides a column or row, and the checks below show it then takes no
    // pixels.
    m.setColWidth(3, 0);
    m.setRowHeight(2, 0);
    EXPECT_EQ(grid.cellRect(4, 1).left(), grid.cellRect(2, 1).right() + 1);
    EXPECT_EQ(grid.cellRect(2, 3).top(), grid.cellRect(2, 1).bottom() + 1);
    EXPECT_EQ(grid.cellRect(3, 1).width(), 0);

    m.setCurrent(2, 1);
    grid.setFocus();
    // Right passes over the hidden column 3.
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(m.col(), 4);
    // Down passes over the hidden row 2.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(m.row(), 3);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up); // row 0 is fixed: the cursor stays in row 1
    EXPECT_EQ(m.row(), 1);
    // Home goes to the first non-fixed column, not to column 0.
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(m.col(), 2);
    QTest::keyClick(&grid, Qt::Key_End); // the right fixed column is not entered
    EXPECT_EQ(m.col(), 18);

    // onSelectCell can refuse a move by clearing ok, and a refused row 3 keeps the cursor on row 1
    // instead of moving further.
    bool refuse = true;
    grid.onSelectCell = [&](int, int r, bool& ok) { ok = !(refuse && r == 3); };
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(m.row(), 1);

    // a current cell set below the visible rows is scrolled into view
    m.setCurrent(5, 50);
    EXPECT_FALSE(grid.cellRect(5, 50).isEmpty());
    EXPECT_LE(grid.cellRect(5, 50).bottom(), grid.viewport()->geometry().bottom());
    // Only part of the 60 rows fit, so bringing row 50 into view pushes the top row past 30.
    EXPECT_GT(grid.topRow(), 30);
}

TEST_F(GridView, EveryKeyReachesTheKeyEventsOnceAndCanBeReplacedOrRefused)
{
    GridModel& m = grid.model();
    // setEditing lets a typed character start the in-place editor.
    grid.setEditing(true);
    m.setCurrent(3, 2);
    QStringList downs, presses, ups;
    // key is passed by reference, so a handler can replace the key or, as done further on, set it
    // to 0 to consume it.
    grid.onKeyDown = [&](int& key, Qt::KeyboardModifiers) { downs << QString::number(key); };
    // The press handler sees the character, the editor's text before it and the selection, and may
    // replace the character or clear it to drop it.
    grid.onKeyPress = [&](QChar& ch, const QString& text, int selStart, int selLength) {
        presses << QStringLiteral("%1:%2:%3:%4").arg(ch).arg(text).arg(selStart).arg(selLength);
        if (ch == QLatin1Char('.'))
            ch = QLatin1Char(','); // as a keypad decimal becomes the locale's separator
        else if (ch == QLatin1Char('x'))
            ch = QChar();
    };
    grid.onKeyUp = [&](int key, Qt::KeyboardModifiers) { ups << QString::number(key); };
    int changed = 0;
    grid.onCellsChanged = [&](int c, int r) {
        ++changed;
        EXPECT_EQ(std::pair(c, r), std::pair(3, 2));
    };

    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_1, Qt::NoModifier); // starts the editor with "1"
    ASSERT_TRUE(grid.isEditorActive());
    QLineEdit* editor = grid.inplaceEditor();
    QTest::keyClick(editor, Qt::Key_2);
    QTest::keyClick(editor, Qt::Key_Period);
    QTest::keyClick(editor, Qt::Key_X);
    QTest::keyClick(editor, Qt::Key_5);
    // "." became "," and "x" was dropped because its character was cleared.
    EXPECT_EQ(editor->text(), "12,5");
    // Each of the five keys gives exactly one key-down and one key-up, including the key that
    // opened the editor.
    EXPECT_EQ(downs.size(), 5);
    EXPECT_EQ(ups.size(), 5);
    // The first press sees the old text "3/2" wholly selected (start 0, length 3), so typing
    // replaces it; after "x" is dropped, the text and cursor stay at "12," and 3.
    EXPECT_EQ(presses, QStringList({"1:3/2:0:3", "2:1:1:0", ".:12:2:0", "x:12,:3:0", "5:12,:3:0"}));
    EXPECT_EQ(m.cell(3, 2), "3/2"); // nothing written while typing
    EXPECT_EQ(changed, 0);

    // onCellValidate gets the committed text by reference and may change it before it is stored.
    grid.onCellValidate = [](int, int, QString& value) { value += "0"; };
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(grid.isEditorActive());
    // The validate handler appended "0" to the edited "12,5".
    EXPECT_EQ(m.cell(3, 2), "12,50");
    EXPECT_EQ(changed, 1);

    // a key consumed in key down reaches nothing else
    grid.onKeyDown = [&](int& key, Qt::KeyboardModifiers) { key = 0; };
    presses.clear();
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_A);
    // The consumed Down leaves the row at 2, and the consumed "A" neither reaches the press
    // handler nor opens the editor.
    EXPECT_EQ(m.row(), 2);
    EXPECT_TRUE(presses.isEmpty());
    EXPECT_FALSE(grid.isEditorActive());
}

TEST_F(GridView, CellsChangedReportsUserEditsOnly)
{
    GridModel& m = grid.model();
    grid.setEditing(true);
    int changed = 0;
    grid.onCellsChanged = [&](int, int) { ++changed; };
    // Changes made through the model by code, including check-box state and row inserts, must
    // never fire onCellsChanged.
    m.setCell(4, 4, "by code");
    m.addCheckBox(5, 4, false);
    m.setCheckBoxState(5, 4, true);
    m.insertRows(3, 1);
    EXPECT_EQ(changed, 0);

    m.setCurrent(4, 5);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2); // edit the text as it is
    ASSERT_TRUE(grid.isEditorActive());
    QTest::keyClick(grid.inplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(changed, 0); // unchanged text
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClicks(grid.inplaceEditor(), "nieuw");
    // Escape throws away the typed text.
    QTest::keyClick(grid.inplaceEditor(), Qt::Key_Escape);
    EXPECT_EQ(m.cell(4, 5), "by code");
    EXPECT_EQ(changed, 0);
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClicks(grid.inplaceEditor(), "nieuw");
    click(6, 8); // leaving the cell commits
    EXPECT_EQ(m.cell(4, 5), "nieuw");
    // The commit on leaving the cell is reported exactly once.
    EXPECT_EQ(changed, 1);

    // cells the can-edit event refuses and fixed cells are not edited
    grid.onCanEditCell = [](int c, int, bool& ok) { ok = c != 6; };
    // The click moved the current cell to column 6, which the can-edit handler refuses, so F2
    // opens no editor.
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_FALSE(grid.isEditorActive());
}

TEST_F(GridView, ClickingACheckBoxTogglesItThroughTheEditCheck)
{
    GridModel& m = grid.model();
    m.setCell(3, 3, "");
    m.addCheckBox(3, 3, false);
    m.setCell(4, 3, "");
    m.addRadioButton(4, 3, false);
    QList<QString> events;
    // Each handler appends to one list, so the checks can test the order of the toggle events
    // against the click events.
    grid.onCheckBoxClick = [&](int c, int r, bool on) {
        events << QStringLiteral("box %1,%2 %3").arg(c).arg(r).arg(on);
    };
    grid.onRadioClick = [&](int c, int r, bool on) {
        events << QStringLiteral("radio %1,%2 %3").arg(c).arg(r).arg(on);
    };
    grid.onClickCell = [&](int c, int r) { events << QStringLiteral("click %1,%2").arg(c).arg(r); };
    int changed = 0;
    grid.onCellsChanged = [&](int, int) { ++changed; };

    // columns 2-5 are wholly in view, so no click scrolls the grid
    click(3, 3);
    EXPECT_TRUE(m.checkBoxState(3, 3));
    click(3, 3);
    EXPECT_FALSE(m.checkBoxState(3, 3));
    click(4, 3);
    EXPECT_TRUE(m.radioState(4, 3));
    click(0, 7); // fixed cells report clicks too
    // Each click reports the toggle with its new state before the click itself; the box turns on
    // and then off, and the radio button turns on.
    EXPECT_EQ(events, QStringList({"box 3,3 1", "click 3,3", "box 3,3 0", "click 3,3",
                                   "radio 4,3 1", "click 4,3", "click 0,7"}));
    // A toggle by click is not reported as a cell change.
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(std::pair(m.col(), m.row()), std::pair(4, 3)); // a fixed cell is never current

    // Once the can-edit handler refuses column 3, clicking the box leaves it unchanged.
    grid.onCanEditCell = [](int c, int, bool& ok) { ok = c != 3; };
    click(3, 3);
    EXPECT_FALSE(m.checkBoxState(3, 3));
}

TEST_F(GridView, RangeAndRowSelectionByMouse)
{
    GridModel& m = grid.model();
    // With range select, a shift-click extends the selection from the current cell to the clicked
    // cell.
    m.setRangeSelect(true);
    click(3, 2);
    click(5, 6, Qt::ShiftModifier);
    EXPECT_EQ(m.selection(), QRect(QPoint(3, 2), QPoint(5, 6)));
    // Row select widens the range to every non-fixed column (2 to 18) and spans rows 2 to 4, from
    // the clicked row to the shift-clicked one.
    m.setRowSelect(true);
    click(4, 4);
    click(4, 2, Qt::ShiftModifier);
    EXPECT_EQ(m.selection(), QRect(QPoint(2, 2), QPoint(18, 4)));
}

TEST(GridViewModel, SharesAModelAndFallsBackWhenItGoes)
{
    // The grid is given a model it does not own, so the unique_ptr decides when that model is
    // destroyed.
    auto shared = std::make_unique<GridModel>(3, 3);
    shared->setCell(1, 1, "gedeeld");
    AdvStringGrid grid(shared.get());
    EXPECT_EQ(grid.cell(1, 1), "gedeeld");
    grid.setCell(2, 2, "via grid");
    // Writes through the grid land in the shared model.
    EXPECT_EQ(shared->cell(2, 2), "via grid");
    shared.reset();
    // Once the shared 3 x 3 model is gone, the grid answers from its own model, which has 5
    // columns.
    EXPECT_EQ(grid.colCount(), 5); // its own model again
    grid.resize(200, 100);
    grid.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Painting after the reset must not reach the destroyed model.
    grid.viewport()->grab(); // paints without the gone model
}
