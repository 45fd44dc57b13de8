/*
 * A QAbstractTableModel over a vector of rows, each holding one Cell per column; a Cell has its
 * text and an Extra (style, image, control state) that is created only when first needed. Merged
 * areas are stored as rectangles, and a hash from cell key to merge index is rebuilt lazily
 * whenever the dirty flag is set. cellAt resolves any covered cell to its merge's top-left, so
 * reads and writes through any cell of a merge reach the same storage. Count changes wrap the
 * storage edit in Qt's begin/end notifications, trim the merges, then call clampState and emit
 * sizesChanged. Check boxes bound to text keep their state as "Y" or "N" in the cell text.
 */
#include "gridmodel.h"

#include <QFont>

#include <algorithm>
#include <memory>

#include "gridmodel_p.h"

namespace {

quint64 cellKey(int c, int r)
{
    // Row goes in the high 32 bits and column in the low 32; the quint32 casts keep a column from
    // sign-extending into the row half. For example, c=3, r=2 gives 0x0000000200000003.
    return (quint64(quint32(r)) << 32) | quint32(c);
}

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::GridModel(int cols, int rows, QObject* parent) : QAbstractTableModel(parent)
{
    // Columns are set before rows so that makeRow sizes each new row to the final column count.
    setColCount(cols);
    setRowCount(rows);
}

GridModel::~GridModel() = default;

// ---- counts ----

int GridModel::rowCount() const
{
    // The row count is the size of m_rows itself; there is no separate counter to keep in step.
    return static_cast<int>(m_rows.size());
}

bool GridModel::isValidCell(int c, int r) const
{
    return c >= 0 && r >= 0 && c < m_colCount && r < static_cast<int>(m_rows.size());
}

GridModel::Row GridModel::makeRow() const
{
    // A new row gets m_colCount empty cells and the current default height, so rows added after
    // setDefaultRowHeight take the new height.
    Row row;
    row.cells.resize(m_colCount);
    row.height = m_defaultRowHeight;
    return row;
}

void GridModel::setColCount(int n)
{
    n = std::max(0, n);
    const int old = m_colCount;
    // Equal counts return before any begin/end signal, so views see no empty change.
    if (n == old)
        return;
    // The begin call must come before storage changes; growing from 3 to 5 announces columns 3..4,
    // and shrinking from 5 to 3 announces columns 3..4 as removed.
    if (n > old)
        beginInsertColumns(QModelIndex(), old, n - 1);
    else
        beginRemoveColumns(QModelIndex(), n, old - 1);
    for (Row& row : m_rows)
        row.cells.resize(n);
    // Only the added columns get the default width; existing widths are kept.
    m_colWidths.resize(n, m_defaultColWidth);
    m_colCount = n;
    if (n < old) {
        // Each merge is cut to the remaining area and kept only if it still spans more than one
        // cell and its top-left survived. With n=3, a merge (2,0)-(4,1) becomes (2,0)-(2,1), two
        // cells, and is kept; a merge starting at column 3 is dropped.
        const QRect all(0, 0, n, rowCount());
        std::vector<QRect> kept;
        for (const QRect& m : m_merges) {
            const QRect k = m & all;
            if (k.width() * k.height() > 1 && k.topLeft() == m.topLeft())
                kept.push_back(k);
        }
        m_merges.swap(kept);
        // The lookup is only marked stale here; mergeIndexAt rebuilds it on its next use.
        m_mergeLookupDirty = true;
        endRemoveColumns();
    } else {
        endInsertColumns();
    }
    // clampState runs after the end call, so it may emit currentChanged, selectionChanged or
    // topLeftChanged before sizesChanged.
    clampState();
    emit sizesChanged();
}

void GridModel::setRowCount(int n)
{
    n = std::max(0, n);
    const int old = rowCount();
    if (n == old)
        return;
    if (n > old) {
        beginInsertRows(QModelIndex(), old, n - 1);
        m_rows.reserve(n);
        for (int i = old; i < n; ++i)
            m_rows.push_back(makeRow());
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), n, old - 1);
        m_rows.erase(m_rows.begin() + n, m_rows.end());
        // Caps each remaining row's nodeSpan at the rows left below it, counting itself. With
        // n=10, row 7 may span at most 3 rows.
        for (int r = 0; r < n; ++r)
            if (m_rows[r].nodeSpan > n - r)
                m_rows[r].nodeSpan = n - r;
        const QRect all(0, 0, m_colCount, n);
        std::vector<QRect> kept;
        for (const QRect& m : m_merges) {
            const QRect k = m & all;
            if (k.width() * k.height() > 1 && k.topLeft() == m.topLeft())
                kept.push_back(k);
        }
        m_merges.swap(kept);
        m_mergeLookupDirty = true;
        endRemoveRows();
    }
    // Runs after both growth and shrinking, and before clampState.
    refreshNodeHiding();
    clampState();
    emit sizesChanged();
}

// ---- merge lookup ----

void GridModel::rebuildMergeLookup() const
{
    // Maps every cell covered by merge i to i; the work is proportional to the number of covered
    // cells. If merges overlap, the later index replaces the earlier one.
    m_mergeLookup.clear();
    for (int i = 0; i < int(m_merges.size()); ++i) {
        const QRect& m = m_merges[i];
        for (int r = m.top(); r <= m.bottom(); ++r)
            for (int c = m.left(); c <= m.right(); ++c)
                m_mergeLookup.insert(cellKey(c, r), i);
    }
    m_mergeLookupDirty = false;
}

int GridModel::mergeIndexAt(int c, int r) const
{
    // With no merges the lookup is never rebuilt, even when it is marked dirty.
    if (m_merges.empty())
        return -1;
    if (m_mergeLookupDirty)
        rebuildMergeLookup();
    return m_mergeLookup.value(cellKey(c, r), -1);
}

void GridModel::resolve(int& c, int& r) const
{
    // Rewrites c and r in place to the top-left of the merge that covers them; unmerged cells are
    // left as they are.
    const int i = mergeIndexAt(c, r);
    if (i >= 0) {
        c = m_merges[i].left();
        r = m_merges[i].top();
    }
}

const GridModel::Cell* GridModel::cellAt(int c, int r) const
{
    // The bounds check comes before resolve, so an invalid index never reaches the lookup.
    if (!isValidCell(c, r))
        return nullptr;
    resolve(c, r);
    return &m_rows[r].cells[c];
}

GridModel::Cell* GridModel::cellAt(int c, int r)
{
    if (!isValidCell(c, r))
        return nullptr;
    resolve(c, r);
    return &m_rows[r].cells[c];
}

const GridModel::Extra* GridModel::extraAt(int c, int r) const
{
    const Cell* cell = cellAt(c, r);
    return cell ? cell->extra.get() : nullptr;
}

GridModel::Extra* GridModel::extraFor(int c, int r)
{
    Cell* cell = cellAt(c, r);
    if (!cell)
        return nullptr;
    // Extra is allocated here only; the read paths go through extraAt, so querying a style or
    // control never allocates.
    if (!cell->extra)
        cell->extra = std::make_unique<Extra>();
    return cell->extra.get();
}

void GridModel::notifyCell(int c, int r)
{
    // Reports the whole rectangle that mergedRange gives for the cell; index() takes row first,
    // then column.
    const QRect m = mergedRange(c, r);
    emit dataChanged(index(m.top(), m.left()), index(m.bottom(), m.right()));
}

void GridModel::notifyAll()
{
    // Guarded because an empty grid has no valid index to report.
    if (m_colCount > 0 && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_colCount - 1));
}

// ---- texts ----

QString GridModel::cell(int c, int r) const
{
    const Cell* cell = cellAt(c, r);
    return cell ? cell->text : QString();
}

void GridModel::setCell(int c, int r, const QString& text)
{
    Cell* cell = cellAt(c, r);
    // Out-of-range cells are ignored without error.
    if (!cell)
        return;
    cell->text = text;
    notifyCell(c, r);
}

void GridModel::clear()
{
    // Empties the content of every cell and drops all merges, but keeps the counts, widths and
    // heights.
    for (Row& row : m_rows)
        for (Cell& cell : row.cells)
            cell.clearContent();
    m_merges.clear();
    m_mergeLookupDirty = true;
    notifyAll();
}

void GridModel::clearRows(int from, int to)
{
    // The range is clamped to existing rows; a range that lies wholly outside the grid does
    // nothing.
    from = std::max(0, from);
    to = std::min(rowCount() - 1, to);
    if (from > to)
        return;
    // Any merge that touches the range is removed whole. Clearing rows 5..6 drops a merge over
    // rows 4..8.
    std::erase_if(m_merges, [&](const QRect& m) { return m.bottom() >= from && m.top() <= to; });
    m_mergeLookupDirty = true;
    for (int r = from; r <= to; ++r)
        for (Cell& cell : m_rows[r].cells)
            cell.clearContent();
    if (m_colCount > 0)
        emit dataChanged(index(from, 0), index(to, m_colCount - 1));
}

void GridModel::clearStyles()
{
    for (Row& row : m_rows)
        for (Cell& cell : row.cells)
            if (cell.extra)
                cell.extra->style = CellStyle();
    notifyAll();
}

// ---- fixed area ----

void GridModel::setFixedRows(int n)
{
    m_fixedRows = std::max(0, n);
    clampState();
    emit sizesChanged();
}

void GridModel::setFixedCols(int n)
{
    m_fixedCols = std::max(0, n);
    clampState();
    emit sizesChanged();
}

void GridModel::setFixedRightCols(int n)
{
    m_fixedRightCols = std::max(0, n);
    clampState();
    emit sizesChanged();
}

bool GridModel::isFixedCell(int c, int r) const
{
    // With 10 columns and 2 fixed right columns, columns 8 and 9 are fixed, as are all rows above
    // m_fixedRows and columns left of m_fixedCols.
    return r < m_fixedRows || c < m_fixedCols || c >= m_colCount - m_fixedRightCols;
}

// ---- sizes ----

int GridModel::colWidth(int c) const
{
    // Out of range gives 0, not an error.
    return c >= 0 && c < m_colCount ? m_colWidths[c] : 0;
}

void GridModel::setColWidth(int c, int width)
{
    if (c < 0 || c >= m_colCount)
        return;
    m_colWidths[c] = std::max(0, width);
    emit sizesChanged();
}

int GridModel::rowHeight(int r) const
{
    if (r < 0 || r >= rowCount())
        return 0;
    const Row& row = m_rows[r];
    // A row hidden by its node reports height 0 while its stored height is kept.
    return row.hiddenByNode ? 0 : row.height;
}

void GridModel::setRowHeight(int r, int height)
{
    if (r < 0 || r >= rowCount())
        return;
    m_rows[r].height = std::max(0, height);
    emit sizesChanged();
}

void GridModel::setDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(0, width);
    // Overwrites every existing width, not only those of columns added later.
    std::fill(m_colWidths.begin(), m_colWidths.end(), m_defaultColWidth);
    emit sizesChanged();
}

void GridModel::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(0, height);
    for (Row& row : m_rows)
        row.height = m_defaultRowHeight;
    emit sizesChanged();
}

void GridModel::setMultiLineCells(bool on)
{
    m_multiLine = on;
    notifyAll();
}

// ---- styles ----

CellStyle GridModel::cellStyle(int c, int r) const
{
    const Extra* e = extraAt(c, r);
    return e ? e->style : CellStyle();
}

void GridModel::setCellStyle(int c, int r, const CellStyle& style)
{
    if (Extra* e = extraFor(c, r)) {
        e->style = style;
        notifyCell(c, r);
    }
}

void GridModel::setCellColor(int c, int r, const QColor& color)
{
    if (Extra* e = extraFor(c, r)) {
        e->style.background = color;
        notifyCell(c, r);
    }
}

void GridModel::setFontColor(int c, int r, const QColor& color)
{
    if (Extra* e = extraFor(c, r)) {
        e->style.fontColor = color;
        notifyCell(c, r);
    }
}

void GridModel::setCellAlignment(int c, int r, Qt::Alignment alignment)
{
    if (Extra* e = extraFor(c, r)) {
        e->style.alignment = alignment;
        notifyCell(c, r);
    }
}

void GridModel::setCellFont(int c, int r, const QString& family, int pointSize, bool bold,
                            bool italic, bool underline)
{
    if (Extra* e = extraFor(c, r)) {
        e->style.fontFamily = family;
        e->style.fontSize = std::max(0, pointSize);
        e->style.bold = bold;
        e->style.italic = italic;
        e->style.underline = underline;
        notifyCell(c, r);
    }
}

void GridModel::setRowStyle(int r, const CellStyle& style)
{
    for (int c = 0; c < m_colCount; ++c)
        setCellStyle(c, r, style);
}

// ---- images ----

void GridModel::setImage(int c, int r, int index, Qt::Alignment alignment)
{
    if (index < 0) {
        removeImage(c, r);
        return;
    }
    if (Extra* e = extraFor(c, r)) {
        e->image = index;
        e->imageAlign = alignment;
        notifyCell(c, r);
    }
}

void GridModel::removeImage(int c, int r)
{
    Cell* cell = cellAt(c, r);
    if (cell && cell->extra && cell->extra->image >= 0) {
        cell->extra->image = -1;
        notifyCell(c, r);
    }
}

int GridModel::imageIndex(int c, int r) const
{
    const Extra* e = extraAt(c, r);
    return e ? e->image : -1;
}

Qt::Alignment GridModel::imageAlignment(int c, int r) const
{
    const Extra* e = extraAt(c, r);
    return e ? e->imageAlign : Qt::Alignment(Qt::AlignCenter);
}

// ---- check boxes and radio buttons ----

void GridModel::addCheckBox(int c, int r, bool checked, bool boundToText)
{
    Extra* e = extraFor(c, r);
    if (!e)
        return;
    e->control = CellControl::CheckBox;
    e->boundToText = boundToText;
    // When bound to text, the state lives in the cell text as "Y"/"N" and e->state is reset to
    // false. cellAt cannot be null here because extraFor succeeded.
    e->state = boundToText ? false : checked;
    if (boundToText)
        cellAt(c, r)->text = checked ? QStringLiteral("Y") : QStringLiteral("N");
    notifyCell(c, r);
}

void GridModel::removeCheckBox(int c, int r)
{
    // The control is checked first so that extraFor does not allocate an Extra for a cell without
    // a check box.
    if (control(c, r) != CellControl::CheckBox)
        return;
    Extra* e = extraFor(c, r);
    e->control = CellControl::None;
    e->state = false;
    e->boundToText = false;
    notifyCell(c, r);
}

bool GridModel::hasCheckBox(int c, int r) const
{
    return control(c, r) == CellControl::CheckBox;
}

bool GridModel::isCheckBoxBoundToText(int c, int r) const
{
    const Extra* e = extraAt(c, r);
    return e && e->control == CellControl::CheckBox && e->boundToText;
}

bool GridModel::checkBoxState(int c, int r) const
{
    const Extra* e = extraAt(c, r);
    if (!e || e->control != CellControl::CheckBox)
        return false;
    // A bound check box counts as checked only when the text is exactly "Y".
    return e->boundToText ? cellAt(c, r)->text == QLatin1String("Y") : e->state;
}

void GridModel::setCheckBoxState(int c, int r, bool checked)
{
    if (control(c, r) != CellControl::CheckBox)
        return;
    Extra* e = extraFor(c, r);
    if (e->boundToText)
        cellAt(c, r)->text = checked ? QStringLiteral("Y") : QStringLiteral("N");
    else
        e->state = checked;
    notifyCell(c, r);
}

void GridModel::addRadioButton(int c, int r, bool checked)
{
    if (Extra* e = extraFor(c, r)) {
        e->control = CellControl::RadioButton;
        e->boundToText = false;
        e->state = checked;
        notifyCell(c, r);
    }
}

void GridModel::removeRadioButton(int c, int r)
{
    if (control(c, r) != CellControl::RadioButton)
        return;
    Extra* e = extraFor(c, r);
    e->control = CellControl::None;
    e->state = false;
    notifyCell(c, r);
}

bool GridModel::hasRadioButton(int c, int r) const
{
    return control(c, r) == CellControl::RadioButton;
}

bool GridModel::radioState(int c, int r) const
{
    const Extra* e = extraAt(c, r);
    return e && e->control == CellControl::RadioButton && e->state;
}

void GridModel::setRadioState(int c, int r, bool checked)
{
    if (control(c, r) != CellControl::RadioButton)
        return;
    extraFor(c, r)->state = checked;
    notifyCell(c, r);
}

CellControl GridModel::control(int c, int r) const
{
    const Extra* e = extraAt(c, r);
    return e ? e->control : CellControl::None;
}

// ---- cursor, selection, scrolling ----

void GridModel::setCurrent(int c, int r)
{
    // Clamps to the scrollable area; std::max keeps the upper bound at or above the lower one, as
    // std::clamp needs, when the fixed area covers the grid. With 5 columns, 1 fixed left and 1
    // fixed right, c stays within 1..3.
    const int maxC = std::max(m_fixedCols, m_colCount - 1 - m_fixedRightCols);
    const int maxR = std::max(m_fixedRows, rowCount() - 1);
    c = std::clamp(c, m_fixedCols, maxC);
    r = std::clamp(r, m_fixedRows, maxR);
    const bool moved = c != m_col || r != m_row;
    m_col = c;
    m_row = r;
    // Runs even when the cursor did not move, so a range selection collapses to the cursor.
    fixSelection();
    if (moved)
        emit currentChanged(m_col, m_row);
}

void GridModel::fixSelection()
{
    QRect s;
    // In row select the selection spans the non-fixed columns of the current row; otherwise it is
    // the single current cell.
    if (m_rowSelect)
        s = QRect(QPoint(m_fixedCols, m_row),
                  QPoint(std::max(m_fixedCols, m_colCount - 1 - m_fixedRightCols), m_row));
    else
        s = QRect(m_col, m_row, 1, 1);
    if (s != m_selection) {
        m_selection = s;
        emit selectionChanged();
    }
}

void GridModel::setRowSelect(bool on)
{
    m_rowSelect = on;
    fixSelection();
}

void GridModel::setRangeSelect(bool on)
{
    m_rangeSelect = on;
    // Turning range select on keeps the current selection; turning it off collapses it at once.
    if (!on)
        fixSelection();
}

void GridModel::setSelection(int c1, int r1, int c2, int r2)
{
    if (!m_rangeSelect) {
        fixSelection();
        return;
    }
    // The corners may come in any order; the rectangle is normalized and then cut to the grid. An
    // empty cut leaves the selection as it is.
    QRect s = QRect(QPoint(std::min(c1, c2), std::min(r1, r2)),
                    QPoint(std::max(c1, c2), std::max(r1, r2))) &
              QRect(0, 0, m_colCount, rowCount());
    if (s.isEmpty())
        return;
    // In row select the range widens to full non-fixed rows.
    if (m_rowSelect)
        s = QRect(QPoint(m_fixedCols, s.top()),
                  QPoint(std::max(m_fixedCols, m_colCount - 1 - m_fixedRightCols), s.bottom()));
    if (s != m_selection) {
        m_selection = s;
        emit selectionChanged();
    }
}

void GridModel::setTopRow(int r)
{
    // Keeps the top row at or below the fixed rows; std::max covers a grid with no scrollable
    // rows.
    r = std::clamp(r, m_fixedRows, std::max(m_fixedRows, rowCount() - 1));
    if (r == m_topRow)
        return;
    m_topRow = r;
    emit topLeftChanged();
}

void GridModel::setLeftCol(int c)
{
    c = std::clamp(c, m_fixedCols, std::max(m_fixedCols, m_colCount - 1 - m_fixedRightCols));
    if (c == m_leftCol)
        return;
    m_leftCol = c;
    emit topLeftChanged();
}

// After a change of counts: current cell, selection and scroll position back inside the grid.
void GridModel::clampState()
{
    // setCurrent comes first so that the selection is fixed before the scroll position is clamped.
    setCurrent(m_col, m_row);
    setTopRow(m_topRow);
    setLeftCol(m_leftCol);
}

// ---- QAbstractTableModel ----

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_colCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const int c = index.column(), r = index.row();
    if (!index.isValid() || !isValidCell(c, r))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(c, r);
    case Qt::BackgroundRole: {
        const QColor color = cellStyle(c, r).background;
        // An unset colour gives an invalid QVariant so that the view's default applies; the same
        // holds for the foreground, font and alignment roles.
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor color = cellStyle(c, r).fontColor;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole: {
        const CellStyle s = cellStyle(c, r);
        // A style with no font settings returns no font, so the view's own font applies.
        if (s.fontFamily.isEmpty() && s.fontSize == 0 && !s.bold && !s.italic && !s.underline)
            return {};
        QFont font;
        if (!s.fontFamily.isEmpty())
            font.setFamily(s.fontFamily);
        if (s.fontSize > 0)
            font.setPointSize(s.fontSize);
        font.setBold(s.bold);
        font.setItalic(s.italic);
        font.setUnderline(s.underline);
        return font;
    }
    case Qt::TextAlignmentRole: {
        const Qt::Alignment a = cellStyle(c, r).alignment;
        return a == Qt::Alignment{} ? QVariant() : QVariant(int(a));
    }
    case Qt::CheckStateRole:
        if (hasCheckBox(c, r))
            return checkBoxState(c, r) ? Qt::Checked : Qt::Unchecked;
        if (hasRadioButton(c, r))
            return radioState(c, r) ? Qt::Checked : Qt::Unchecked;
        return {};
    case ImageIndexRole:
        return imageIndex(c, r);
    case ImageAlignmentRole:
        // The custom roles return the image index (-1 when none), image alignment and control type
        // as plain ints.
        return int(imageAlignment(c, r));
    case ControlRole:
        return int(control(c, r));
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int c = index.column(), r = index.row();
    if (!index.isValid() || !isValidCell(c, r))
        return false;
    if (role == Qt::EditRole || role == Qt::DisplayRole) {
        setCell(c, r, value.toString());
        return true;
    }
    if (role == Qt::CheckStateRole) {
        // Any value other than Qt::Checked unchecks; a cell without a control returns false.
        const bool on = value.toInt() == Qt::Checked;
        if (hasCheckBox(c, r))
            setCheckBoxState(c, r, on);
        else if (hasRadioButton(c, r))
            setRadioState(c, r, on);
        else
            return false;
        return true;
    }
    return false;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isFixedCell(index.column(), index.row()))
        f |= Qt::ItemIsEditable;
    // Only cells with a check box or radio button become user-checkable; fixed cells are not
    // editable.
    if (control(index.column(), index.row()) != CellControl::None)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool GridModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // row may equal rowCount, which appends; removeRows below needs an existing row. Valid calls
    // are passed on to the class's own two-argument overload.
    if (parent.isValid() || row < 0 || row > rowCount() || count <= 0)
        return false;
    insertRows(row, count);
    return true;
}

bool GridModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= rowCount() || count <= 0)
        return false;
    removeRows(row, count);
    return true;
}

bool GridModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    // As with rows, column may equal the column count for an append, while removal needs an
    // existing column.
    if (parent.isValid() || column < 0 || column > m_colCount || count <= 0)
        return false;
    insertCols(column, count);
    return true;
}

bool GridModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || column < 0 || column >= m_colCount || count <= 0)
        return false;
    removeCols(column, count);
    return true;
}
