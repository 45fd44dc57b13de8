// AdvStringGrid: mouse, keyboard and in-place editing.
#include "advstringgrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

// The in-place editor: every key it receives goes to the grid first, so that the grid's key
// events see each key once and can refuse or replace it; keys never travel on to the grid
// as well.
class GridInplaceEditor : public QLineEdit {
public:
    // Takes the grid whose editorKeyPress, editorKeyRelease and hideEditor receive this editor's
    // keys and focus loss; the grid pointer is not owned.
    GridInplaceEditor(AdvStringGrid* grid, QWidget* parent) : QLineEdit(parent), m_grid(grid)
    {
        // No frame, so the editor fits inside the cell rectangle that placeEditor gives it, which
        // is one pixel inside each edge.
        setFrame(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The grid decides first; QLineEdit only sees keys for which editorKeyPress answers false.
        if (!m_grid->editorKeyPress(event))
            QLineEdit::keyPressEvent(event);
        // Accepted even when unhandled, so Qt does not pass the key on to the parent grid and its
        // keyPressEvent never sees the key a second time.
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        m_grid->editorKeyRelease(event);
        event->accept();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // Popup focus loss leaves the edit open. Any other focus loss commits. When hideEditor
        // moves focus itself, it has already cleared the edit cell, so this second call returns at
        // once.
        if (event->reason() != Qt::PopupFocusReason && isVisible())
            m_grid->hideEditor(true);
    }

private:
    AdvStringGrid* m_grid;
};

// ---- mouse ----

void AdvStringGrid::mousePressEvent(QMouseEvent* event)
{
    // Viewport coordinates for hit tests; handlers get widget coordinates, like cellRect and
    // mouseToCell, by adding the viewport's offset.
    const QPoint vp = event->position().toPoint();
    if (onMouseDown)
        onMouseDown(event->button(), event->modifiers(), vp + viewport()->pos());
    int c = -1, r = -1;
    // Cleared first, so a press outside every cell or a refused press cannot complete a click on
    // release.
    m_pressCol = m_pressRow = -1;
    if (!viewportToCell(vp, c, r))
        return;
    bool allow = true;
    if (onCanClickCell)
        onCanClickCell(c, r, allow);
    if (!allow)
        return;
    m_pressCol = c;
    m_pressRow = r;
    // Other buttons only record the press cell; they neither toggle controls nor move the current
    // cell.
    if (event->button() != Qt::LeftButton)
        return;

    GridModel& m = *m_model;
    // Node buttons and controls belong to the merged range's top-left cell. Hit tests use the
    // whole range rectangle, the same one paintEvent draws with.
    const QRect range = m.mergedRange(c, r);
    const QRect rect = viewportRangeRect(range);
    const int ac = range.left(), ar = range.top();
    // Toggling a node returns early, so the current cell does not move.
    if (ac == 0 && m.isNode(ar) && nodeButtonRect(ar, rect).contains(vp)) {
        m.setNodeCollapsed(ar, !m.isNodeCollapsed(ar));
        return;
    }
    const CellControl control = m.control(ac, ar);
    if (control != CellControl::None && controlRect(ac, ar, rect).contains(vp)) {
        bool editable = true; // a box changes when the cell may be edited
        // Asks onCanEditCell directly rather than canEdit. Boxes therefore toggle even with
        // editing off or in fixed cells.
        if (onCanEditCell)
            onCanEditCell(ac, ar, editable);
        if (editable) {
            if (control == CellControl::CheckBox) {
                const bool state = !m.checkBoxState(ac, ar);
                m.setCheckBoxState(ac, ar, state);
                if (onCheckBoxClick)
                    onCheckBoxClick(ac, ar, state);
            } else {
                // A radio click only ever sets the state to on; clicking a radio that is already
                // on reports true again.
                m.setRadioState(ac, ar, true);
                if (onRadioClick)
                    onRadioClick(ac, ar, true);
            }
        }
    }
    // Also reached after a control click, so clicking a box in a scrollable cell moves the current
    // cell too. Clicks on fixed cells never do.
    if (!m.isFixedCell(c, r)) {
        const bool extend = m.rangeSelect() && (event->modifiers() & Qt::ShiftModifier);
        moveCurrent(c, r, extend);
        // Drag selection is armed whenever range selection is on, even if onSelectCell refused the
        // move.
        m_dragSelecting = m.rangeSelect();
    }
}

void AdvStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint vp = event->position().toPoint();
    if (onMouseMove)
        onMouseMove(event->buttons(), event->modifiers(), vp + viewport()->pos());
    if (!m_dragSelecting || !(event->buttons() & Qt::LeftButton))
        return;
    int c = -1, r = -1;
    // Skipped while the pointer stays in the current cell, so onSelectCell is not asked again for
    // each pixel of movement.
    if (viewportToCell(vp, c, r) && !m_model->isFixedCell(c, r) &&
        (c != m_model->col() || r != m_model->row()))
        moveCurrent(c, r, true);
}

void AdvStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint vp = event->position().toPoint();
    if (onMouseUp)
        onMouseUp(event->button(), event->modifiers(), vp + viewport()->pos());
    m_dragSelecting = false;
    int c = -1, r = -1;
    // A click needs a left release over the same cell as the press. For example, press on (2,5),
    // drag to (3,5) and release: onClickCell does not fire.
    if (event->button() == Qt::LeftButton && m_pressCol >= 0 && viewportToCell(vp, c, r) &&
        c == m_pressCol && r == m_pressRow && onClickCell)
        onClickCell(c, r);
    m_pressCol = m_pressRow = -1;
}

void AdvStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint vp = event->position().toPoint();
    int c = -1, r = -1;
    if (!viewportToCell(vp, c, r))
        return;
    m_pressCol = c; // the release that follows completes a click as well
    m_pressRow = r;
    if (onDblClickCell)
        onDblClickCell(c, r);
    // Edits only when the clicked cell is already current. The first press of a double click
    // normally makes it current; if onSelectCell refused, no edit starts.
    if (event->button() == Qt::LeftButton && !m_model->isFixedCell(c, r) && m_model->col() == c &&
        m_model->row() == r)
        startEdit(nullptr);
}

// ---- current cell and keyboard ----

bool AdvStringGrid::moveCurrent(int c, int r, bool extend)
{
    bool ok = true;
    if (onSelectCell)
        onSelectCell(c, r, ok);
    // A refusal returns before anything changes, including the anchor.
    if (!ok)
        return false;
    GridModel& m = *m_model;
    // The anchor resets on a plain move, or on the first extending move when there is no anchor.
    // For example, click (2,3), then shift-click (4,6): the selection spans (2,3) to (4,6).
    // Further shift moves keep the anchor at (2,3).
    if (!extend || m_anchorCol < 0) {
        m_anchorCol = c;
        m_anchorRow = r;
    }
    m.setCurrent(c, r);
    if (extend)
        m.setSelection(m_anchorCol, m_anchorRow, m.col(), m.row());
    return true;
}

int AdvStringGrid::nextVisibleRow(int from, int step) const
{
    // Steps through scrollable rows only, from fixedRows up to rowCount, skipping rows of height
    // 0. For example, with rows 5 and 6 hidden, from 4 and step 1 gives 7. When nothing is found
    // it returns `from`.
    for (int r = from + step; r >= m_model->fixedRows() && r < m_model->rowCount(); r += step)
        if (m_model->rowHeight(r) > 0)
            return r;
    return from;
}

int AdvStringGrid::nextVisibleCol(int from, int step) const
{
    const int end = m_model->colCount() - m_model->fixedRightCols();
    // Same walk over scrollable columns, which end before the fixed right columns.
    for (int c = from + step; c >= m_model->fixedCols() && c < end; c += step)
        if (m_model->colWidth(c) > 0)
            return c;
    return from;
}

bool AdvStringGrid::navigate(int key, Qt::KeyboardModifiers mods)
{
    const GridModel& m = *m_model;
    int c = m.col(), r = m.row();
    const bool ctrl = mods & Qt::ControlModifier;
    // Applies a step n times. At an edge the step returns its input, so the remaining steps stay
    // put.
    auto repeat = [](int n, auto step, int from) {
        for (int i = 0; i < n; ++i)
            from = step(from);
        return from;
    };
    // One row fewer than the rows wholly in view, and at least 1. With 20 rows in view, PageDown
    // moves 19 visible rows.
    const int page = std::max(1, visibleRowCount() - 1);
    switch (key) {
    case Qt::Key_Up:
        r = nextVisibleRow(r, -1);
        break;
    case Qt::Key_Down:
        r = nextVisibleRow(r, 1);
        break;
    case Qt::Key_Left:
        c = nextVisibleCol(c, -1);
        break;
    case Qt::Key_Right:
        c = nextVisibleCol(c, 1);
        break;
    case Qt::Key_PageUp:
        r = repeat(
            page, [this](int x) { return nextVisibleRow(x, -1); }, r);
        break;
    case Qt::Key_PageDown:
        r = repeat(
            page, [this](int x) { return nextVisibleRow(x, 1); }, r);
        break;
    case Qt::Key_Home:
        // The search starts one before the first scrollable column, so that column is tested
        // first. For example, with fixedCols 1 the search starts at 0 and tests column 1.
        c = nextVisibleCol(m.fixedCols() - 1, 1);
        if (ctrl)
            r = nextVisibleRow(m.fixedRows() - 1, 1);
        break;
    case Qt::Key_End:
        // Starts at the first fixed right column and steps back, so the last scrollable column is
        // tested first. Ctrl also searches back from rowCount for the last visible row.
        c = nextVisibleCol(m.colCount() - m.fixedRightCols(), -1);
        if (ctrl)
            r = nextVisibleRow(m.rowCount(), -1);
        break;
    default:
        return false;
    }
    // no visible target found: nextVisible* answered its (out-of-range) start
    if (c < m.fixedCols() || c >= m.colCount() - m.fixedRightCols())
        c = m.col();
    if (r < m.fixedRows() || r >= m.rowCount())
        r = m.row();
    // Unchanged targets do not call moveCurrent, so onSelectCell is not asked. Any navigation key
    // still counts as consumed.
    if (c != m.col() || r != m.row())
        moveCurrent(c, r, m.rangeSelect() && (mods & Qt::ShiftModifier));
    return true;
}

bool AdvStringGrid::deliverKeyDown(QKeyEvent* event, int& key)
{
    if (onKeyDown)
        onKeyDown(key, event->modifiers());
    // The handler may also swap in another key; callers then act on the new key.
    return key != 0;
}

bool AdvStringGrid::deliverKeyPress(QChar& ch, const QString& text, int selStart, int selLength)
{
    if (onKeyPress)
        onKeyPress(ch, text, selStart, selLength);
    return !ch.isNull();
}

void AdvStringGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    // Accepted by default; only the last line passes a key on.
    event->accept();
    if (!deliverKeyDown(event, key))
        return;
    // Navigation comes before typed text, so arrow and page keys never start an edit.
    if (navigate(key, event->modifiers()))
        return;
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0) != QChar(0x7F)) {
        QChar ch = typed.at(0);
        const QString text = m_model->cell(m_model->col(), m_model->row());
        if (!deliverKeyPress(ch, text, 0, int(text.size())))
            return;
        // A printable character, possibly replaced by onKeyPress, opens the editor holding just
        // that character. Other characters, such as a tab, fall through to the Return, Enter and
        // F2 check.
        if (ch.isPrint()) {
            const QString replacement(ch);
            startEdit(&replacement);
            return;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) {
        startEdit(nullptr);
        return;
    }
    event->ignore(); // e.g. Escape in a dialog: the parent sees it too
}

void AdvStringGrid::keyReleaseEvent(QKeyEvent* event)
{
    if (onKeyUp)
        onKeyUp(event->key(), event->modifiers());
    event->accept();
}

// ---- editing ----

bool AdvStringGrid::canEdit(int c, int r) const
{
    // With editing off, or for an invalid or fixed cell, onCanEditCell is not asked.
    if (!m_editing || !m_model->isValidCell(c, r) || m_model->isFixedCell(c, r))
        return false;
    bool ok = true;
    if (onCanEditCell)
        onCanEditCell(c, r, ok);
    return ok;
}

bool AdvStringGrid::isEditorActive() const
{
    // The editor widget is kept after hiding; an edit column of 0 or more marks an open edit.
    return m_editor && m_editCol >= 0;
}

QLineEdit* AdvStringGrid::inplaceEditor() const
{
    return m_editor;
}

void AdvStringGrid::showEditor()
{
    startEdit(nullptr);
}

void AdvStringGrid::startEdit(const QString* replacement)
{
    const int c = m_model->col(), r = m_model->row();
    // Does nothing while an edit is open or the current cell may not be edited.
    if (isEditorActive() || !canEdit(c, r))
        return;
    // Created once, as a child of the viewport, so its geometry is in viewport coordinates; later
    // edits reuse it.
    if (!m_editor)
        m_editor = new GridInplaceEditor(this, viewport());
    m_editCol = c;
    m_editRow = r;
    // Scrolls first, so placeEditor computes the rectangle after the scroll.
    ensureVisible(c, r);
    m_editor->setFont(font());
    // A typed character replaces the text, and the cursor sits after it with nothing selected, so
    // further typing appends. Otherwise the whole cell text starts selected.
    if (replacement) {
        m_editor->setText(*replacement);
        m_editor->end(false);
    } else {
        m_editor->setText(m_model->cell(c, r));
        m_editor->selectAll();
    }
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void AdvStringGrid::placeEditor()
{
    // Skipped while updates are suspended.
    if (!isEditorActive() || m_updateLock > 0)
        return;
    const QRect rect = viewportRangeRect(m_model->mergedRange(m_editCol, m_editRow));
    // Inset one pixel, so the grid lines drawn on the cell's right and bottom edges stay
    // uncovered.
    m_editor->setGeometry(rect.adjusted(1, 1, -1, -1));
}

void AdvStringGrid::hideEditor(bool commit)
{
    if (!isEditorActive())
        return;
    const int c = m_editCol, r = m_editRow;
    QString value = m_editor->text();
    m_editCol = m_editRow = -1; // before hiding: the focus change comes back here
    const bool hadFocus = m_editor->hasFocus();
    // Focus returns to the grid only if the editor held it. A commit caused by focus moving
    // elsewhere does not pull focus back.
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    // A cancelled edit, or a cell that no longer exists, drops the text.
    if (!commit || !m_model->isValidCell(c, r))
        return;
    // onSetEditText sees the raw text; onCellValidate then may rewrite it before the compare.
    if (onSetEditText)
        onSetEditText(c, r, value);
    if (onCellValidate)
        onCellValidate(c, r, value);
    // Only a real change is written and reported. For example, ending an edit of "12" with "12"
    // raises nothing.
    if (value != m_model->cell(c, r)) {
        m_model->setCell(c, r, value);
        if (onCellsChanged)
            onCellsChanged(c, r);
    }
}

bool AdvStringGrid::editorKeyPress(QKeyEvent* event)
{
    int key = event->key();
    // Returning true makes the editor drop the key.
    if (!deliverKeyDown(event, key))
        return true;
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0) != QChar(0x7F)) {
        const QChar original = typed.at(0);
        QChar ch = original;
        const int selLength = int(m_editor->selectedText().size());
        // With a selection its start is reported; otherwise the cursor position with length 0. For
        // example, in "abc" with the cursor after b: selStart 2, selLength 0.
        const int selStart =
            selLength > 0 ? m_editor->selectionStart() : m_editor->cursorPosition();
        if (!deliverKeyPress(ch, m_editor->text(), selStart, selLength))
            return true;
        // A printable replacement is inserted here, over any selection, and the original key is
        // swallowed.
        if (ch != original && ch.isPrint()) {
            m_editor->insert(QString(ch));
            return true;
        }
    }
    // Left, Right, Home and End are not listed here, so they move the cursor inside the editor.
    switch (key) {
    case Qt::Key_Escape:
        hideEditor(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        hideEditor(true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Commits before moving, so the value lands in the cell the edit began in and navigate
        // starts from that cell.
        hideEditor(true);
        navigate(key, event->modifiers());
        return true;
    default:
        return false;
    }
}

void AdvStringGrid::editorKeyRelease(QKeyEvent* event)
{
    if (onKeyUp)
        onKeyUp(event->key(), event->modifiers());
}
