/*
 * Draws and scrolls a grid whose cells, sizes, fixed rows and columns, current cell and scroll
 * position (topRow, leftCol) all live in a GridModel. The widget itself keeps colours, editor
 * state and its signal connections. Model signals lead to a repaint, a layout refresh or a scroll
 * sync. Scroll bars and the model's top-left are kept in step in both directions, with
 * m_syncingScroll preventing them from echoing each other. beginUpdate and endUpdate nest a
 * counter that holds back repaints and scroll-bar updates until the outermost end.
 */
#include "advstringgrid.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>

AdvStringGrid::AdvStringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    init();
}

AdvStringGrid::AdvStringGrid(GridModel* model, QWidget* parent) : QAbstractScrollArea(parent)
{
    init();
    setModel(model);
}

AdvStringGrid::~AdvStringGrid()
{
    disconnectModel();
}

void AdvStringGrid::init()
{
    // This model is used whenever no external model is set, and also after an external model is
    // destroyed.
    m_ownModel = std::make_unique<GridModel>(5, 5);
    m_ownModel->setFixedRows(1);
    m_ownModel->setFixedCols(1);
    m_model = m_ownModel.get();
    m_fixedColor = palette().color(QPalette::Button);
    m_selectionColor = palette().color(QPalette::Highlight);
    m_selectionTextColor = palette().color(QPalette::HighlightedText);
    m_gridLineColor = QColor(0xC0, 0xC0, 0xC0);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    connectModel();
    updateScrollBars();
}

// ---- model ----

void AdvStringGrid::setModel(GridModel* model)
{
    // Null selects the widget's own model; passing the current model again does nothing.
    GridModel* next = model ? model : m_ownModel.get();
    if (next == m_model)
        return;
    hideEditor(false);
    disconnectModel();
    m_model = next;
    connectModel();
    updateScrollBars();
    scheduleRepaint();
}

void AdvStringGrid::connectModel()
{
    GridModel* m = m_model;
    auto layout = [this] { modelLayoutChanged(); };
    m_connections << connect(m, &GridModel::dataChanged, this, [this] { modelDataChanged(); })
                  << connect(m, &GridModel::rowsInserted, this, layout)
                  << connect(m, &GridModel::rowsRemoved, this, layout)
                  << connect(m, &GridModel::columnsInserted, this, layout)
                  << connect(m, &GridModel::columnsRemoved, this, layout)
                  << connect(m, &GridModel::layoutChanged, this, layout)
                  << connect(m, &GridModel::modelReset, this, layout)
                  << connect(m, &GridModel::sizesChanged, this, layout)
                  << connect(m, &GridModel::selectionChanged, this, [this] { scheduleRepaint(); })
                  << connect(m, &GridModel::currentChanged, this, [this] { modelCurrentChanged(); })
                  << connect(m, &GridModel::topLeftChanged, this,
                             [this] { modelTopLeftChanged(); });
    // Only an external model can be destroyed under the widget; the own model lives as long as the
    // widget does. Connections to a destroyed sender are already gone, so the list is only
    // cleared. The edit cell is reset because it belonged to the lost model.
    if (m != m_ownModel.get())
        m_connections << connect(m, &QObject::destroyed, this, [this] {
            m_connections.clear(); // the connections died with the model
            m_model = m_ownModel.get();
            m_editCol = m_editRow = -1;
            connectModel();
            updateScrollBars();
            scheduleRepaint();
        });
}

void AdvStringGrid::disconnectModel()
{
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void AdvStringGrid::scheduleRepaint()
{
    if (m_updateLock == 0)
        viewport()->update();
}

void AdvStringGrid::modelDataChanged()
{
    scheduleRepaint();
}

void AdvStringGrid::modelLayoutChanged()
{
    // After rows or columns are removed, an editor whose cell no longer exists is closed.
    if (isEditorActive() && !m_model->isValidCell(m_editCol, m_editRow))
        hideEditor(false);
    updateScrollBars();
    placeEditor();
    scheduleRepaint();
}

void AdvStringGrid::modelCurrentChanged()
{
    // Moving the current cell away from the cell being edited closes the editor, passing true.
    if (isEditorActive() && (m_editCol != m_model->col() || m_editRow != m_model->row()))
        hideEditor(true);
    if (isVisible())
        ensureVisible(m_model->col(), m_model->row());
    scheduleRepaint();
}

void AdvStringGrid::modelTopLeftChanged()
{
    // A shown grid does not scroll past its last page; the correction reports itself.
    if (isVisible() && m_updateLock == 0) {
        GridModel& m = *m_model;
        // setTopRow and setLeftCol emit topLeftChanged again, which re-enters this handler with
        // the clamped value. That second call does the sync and repaint, so this call stops.
        if (m.topRow() > maxTopRow()) {
            m.setTopRow(maxTopRow());
            return;
        }
        if (m.leftCol() > maxLeftCol()) {
            m.setLeftCol(maxLeftCol());
            return;
        }
    }
    // The flag makes scrollContentsBy ignore the value changes set here, so the bar values are not
    // written back into the model.
    if (m_updateLock == 0 && !m_syncingScroll) {
        m_syncingScroll = true;
        verticalScrollBar()->setValue(m_model->topRow());
        horizontalScrollBar()->setValue(m_model->leftCol());
        m_syncingScroll = false;
    }
    placeEditor();
    scheduleRepaint();
    if (onTopLeftChanged)
        onTopLeftChanged();
}

void AdvStringGrid::setImageList(const QList<QPixmap>* images)
{
    m_images = images;
    scheduleRepaint();
}

void AdvStringGrid::setFixedColor(const QColor& color)
{
    m_fixedColor = color;
    scheduleRepaint();
}

void AdvStringGrid::setSelectionColor(const QColor& color)
{
    m_selectionColor = color;
    scheduleRepaint();
}

void AdvStringGrid::setSelectionTextColor(const QColor& color)
{
    m_selectionTextColor = color;
    scheduleRepaint();
}

void AdvStringGrid::setGridLineColor(const QColor& color)
{
    m_gridLineColor = color;
    scheduleRepaint();
}

void AdvStringGrid::beginUpdate()
{
    ++m_updateLock;
}

void AdvStringGrid::endUpdate()
{
    // An endUpdate with no matching beginUpdate is ignored. Only the outermost end does the
    // deferred work.
    if (m_updateLock == 0 || --m_updateLock > 0)
        return;
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

// ---- geometry ----

int AdvStringGrid::fixedLeftWidth() const
{
    const int n = std::min(m_model->fixedCols(), m_model->colCount());
    int w = 0;
    for (int c = 0; c < n; ++c)
        w += m_model->colWidth(c);
    return w;
}

int AdvStringGrid::fixedTopHeight() const
{
    const int n = std::min(m_model->fixedRows(), m_model->rowCount());
    int h = 0;
    for (int r = 0; r < n; ++r)
        h += m_model->rowHeight(r);
    return h;
}

int AdvStringGrid::fixedRightWidth() const
{
    const int cols = m_model->colCount();
    // The right fixed columns never start inside the left fixed ones. Example: 5 columns, 1 left
    // fixed, 2 right fixed -> first = max(1, 3) = 3, so columns 3 and 4 are right fixed.
    const int first =
        std::max(std::min(m_model->fixedCols(), cols), cols - m_model->fixedRightCols());
    int w = 0;
    for (int c = first; c < cols; ++c)
        w += m_model->colWidth(c);
    return w;
}

// The right fixed columns follow the last scrollable column, or stand at the right edge when
// the scrollable columns reach beyond it.
int AdvStringGrid::rightFixedStart() const
{
    const int cols = m_model->colCount();
    const int firstRight =
        std::max(std::min(m_model->fixedCols(), cols), cols - m_model->fixedRightCols());
    const int left = fixedLeftWidth();
    // Example: viewport 300 wide, left fixed 50, right fixed 60 gives edge 240. With 40-wide
    // columns x steps 50, 90, 130, 170, 210, 250 and is capped to 240. With only two scrollable
    // columns the loop ends at 130, so the right block follows them.
    const int edge = std::max(left, viewport()->width() - fixedRightWidth());
    int x = left;
    for (int c = m_model->leftCol(); c < firstRight && x < edge; ++c)
        x += m_model->colWidth(c);
    return std::min(x, edge);
}

int AdvStringGrid::colX(int c) const
{
    const GridModel& m = *m_model;
    const int cols = m.colCount();
    const int fixed = std::min(m.fixedCols(), cols);
    int x = 0;
    if (c < fixed) {
        for (int k = 0; k < c; ++k)
            x += m.colWidth(k);
        return x;
    }
    const int firstRight = std::max(fixed, cols - m.fixedRightCols());
    if (c >= firstRight) {
        x = rightFixedStart();
        for (int k = firstRight; k < c; ++k)
            x += m.colWidth(k);
        return x;
    }
    x = fixedLeftWidth();
    const int left = m.leftCol();
    // A scrollable column before leftCol gets an x to the left of the fixed area, where it is
    // hidden.
    if (c >= left)
        for (int k = left; k < c; ++k)
            x += m.colWidth(k);
    else
        for (int k = c; k < left; ++k)
            x -= m.colWidth(k);
    return x;
}

int AdvStringGrid::rowY(int r) const
{
    const GridModel& m = *m_model;
    const int fixed = std::min(m.fixedRows(), m.rowCount());
    int y = 0;
    if (r < fixed) {
        for (int k = 0; k < r; ++k)
            y += m.rowHeight(k);
        return y;
    }
    y = fixedTopHeight();
    const int top = m.topRow();
    if (r >= top)
        for (int k = top; k < r; ++k)
            y += m.rowHeight(k);
    else
        for (int k = r; k < top; ++k)
            y -= m.rowHeight(k);
    return y;
}

QRect AdvStringGrid::viewportCellRect(int c, int r) const
{
    return QRect(colX(c), rowY(r), m_model->colWidth(c), m_model->rowHeight(r));
}

QRect AdvStringGrid::viewportRangeRect(const QRect& range) const
{
    const int x1 = colX(range.left());
    const int y1 = rowY(range.top());
    const int x2 = colX(range.right()) + m_model->colWidth(range.right());
    const int y2 = rowY(range.bottom()) + m_model->rowHeight(range.bottom());
    return QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
}

// Returns widget coordinates, unlike the viewport-based helpers. The result is empty for an
// invalid cell, for one scrolled out before the top or left, or for one starting below the
// viewport or behind the right fixed block.
QRect AdvStringGrid::cellRect(int c, int r) const
{
    const GridModel& m = *m_model;
    if (!m.isValidCell(c, r))
        return {};
    const bool scrollCol = c >= m.fixedCols() && c < m.colCount() - m.fixedRightCols();
    const bool scrollRow = r >= m.fixedRows();
    if ((scrollCol && c < m.leftCol()) || (scrollRow && r < m.topRow()))
        return {};
    if (scrollRow && rowY(r) >= viewport()->height())
        return {};
    if (scrollCol && colX(c) >= rightFixedStart())
        return {};
    return viewportCellRect(c, r).translated(viewport()->pos());
}

std::vector<AdvStringGrid::Span> AdvStringGrid::visibleCols() const
{
    const GridModel& m = *m_model;
    const int cols = m.colCount();
    const int fixed = std::min(m.fixedCols(), cols);
    const int firstRight = std::max(fixed, cols - m.fixedRightCols());
    std::vector<Span> out;
    int x = 0;
    for (int c = 0; c < fixed; ++c) {
        const int w = m.colWidth(c);
        if (w > 0)
            out.push_back({c, x, w});
        x += w;
    }
    const int right = rightFixedStart();
    // Scrollable columns stop once x reaches the right fixed block; the last one may be partly
    // covered by it. Zero-width columns get no span.
    for (int c = std::max(m.leftCol(), fixed); c < firstRight && x < right; ++c) {
        const int w = m.colWidth(c);
        if (w > 0)
            out.push_back({c, x, w});
        x += w;
    }
    x = right;
    for (int c = firstRight; c < cols; ++c) {
        const int w = m.colWidth(c);
        if (w > 0)
            out.push_back({c, x, w});
        x += w;
    }
    return out;
}

std::vector<AdvStringGrid::Span> AdvStringGrid::visibleRows() const
{
    const GridModel& m = *m_model;
    const int rows = m.rowCount();
    const int fixed = std::min(m.fixedRows(), rows);
    const int bottom = viewport()->height();
    std::vector<Span> out;
    int y = 0;
    for (int r = 0; r < fixed; ++r) {
        const int h = m.rowHeight(r);
        if (h > 0)
            out.push_back({r, y, h});
        y += h;
    }
    for (int r = std::max(m.topRow(), fixed); r < rows && y < bottom; ++r) {
        const int h = m.rowHeight(r);
        if (h > 0)
            out.push_back({r, y, h});
        y += h;
    }
    return out;
}

// c and r are both -1 unless the point lies on a visible column and a visible row.
bool AdvStringGrid::viewportToCell(const QPoint& pos, int& c, int& r) const
{
    c = r = -1;
    for (const Span& s : visibleCols())
        if (pos.x() >= s.pos && pos.x() < s.pos + s.size) {
            c = s.index;
            break;
        }
    if (c < 0)
        return false;
    for (const Span& s : visibleRows())
        if (pos.y() >= s.pos && pos.y() < s.pos + s.size) {
            r = s.index;
            break;
        }
    if (r < 0)
        c = -1;
    return r >= 0;
}

bool AdvStringGrid::mouseToCell(const QPoint& pos, int& c, int& r) const
{
    return viewportToCell(pos - viewport()->pos(), c, r);
}

int AdvStringGrid::visibleRowCount() const
{
    const GridModel& m = *m_model;
    const int bottom = viewport()->height();
    int y = fixedTopHeight(), n = 0;
    for (int r = m.topRow(); r < m.rowCount(); ++r) {
        y += m.rowHeight(r);
        // Only fully visible rows count. Example: height 100, fixed 20, rows of 30: y reaches 50,
        // 80, then 110 > 100, so n = 2.
        if (y > bottom)
            break;
        ++n;
    }
    return n;
}

int AdvStringGrid::visibleColCount() const
{
    const GridModel& m = *m_model;
    const int right = std::max(fixedLeftWidth(), viewport()->width() - fixedRightWidth());
    const int end = m.colCount() - m.fixedRightCols();
    int x = fixedLeftWidth(), n = 0;
    for (int c = m.leftCol(); c < end; ++c) {
        x += m.colWidth(c);
        if (x > right)
            break;
        ++n;
    }
    return n;
}

int AdvStringGrid::textWidth(const QString& text) const
{
    return QFontMetrics(font()).horizontalAdvance(text);
}

// ---- scrolling ----

int AdvStringGrid::maxTopRow() const
{
    const GridModel& m = *m_model;
    const int fixed = std::min(m.fixedRows(), m.rowCount());
    const int last = std::max(fixed, m.rowCount() - 1);
    const int available = viewport()->height() - fixedTopHeight();
    int sum = 0, t = m.rowCount() - 1;
    // Sums heights from the last row upward until they exceed the space; the row after the
    // overflowing one is the lowest top that still shows the last row whole. Example: space 80, 10
    // rows of 30, 1 fixed: t = 9, 8, then 7 overflows, so the result is 8.
    for (; t >= fixed; --t) {
        sum += m.rowHeight(t);
        if (sum > available)
            break;
    }
    return std::clamp(t + 1, fixed, last);
}

int AdvStringGrid::maxLeftCol() const
{
    const GridModel& m = *m_model;
    const int cols = m.colCount();
    const int fixed = std::min(m.fixedCols(), cols);
    const int end = std::max(fixed, cols - m.fixedRightCols());
    const int last = std::max(fixed, end - 1);
    const int available = viewport()->width() - fixedLeftWidth() - fixedRightWidth();
    int sum = 0, t = end - 1;
    for (; t >= fixed; --t) {
        sum += m.colWidth(t);
        if (sum > available)
            break;
    }
    return std::clamp(t + 1, fixed, last);
}

void AdvStringGrid::updateScrollBars()
{
    if (m_updateLock > 0)
        return;
    GridModel& m = *m_model;
    const int maxTop = maxTopRow();
    const int maxLeft = maxLeftCol();
    if (isVisible()) { // only a laid-out grid knows how much fits
        if (m.topRow() > maxTop)
            m.setTopRow(maxTop);
        if (m.leftCol() > maxLeft)
            m.setLeftCol(maxLeft);
    }
    m_syncingScroll = true;
    QScrollBar* v = verticalScrollBar();
    // The minimum is capped at maxTop so the range is never inverted.
    v->setRange(std::min(m.fixedRows(), maxTop), maxTop);
    v->setPageStep(std::max(1, visibleRowCount()));
    v->setValue(m.topRow());
    QScrollBar* h = horizontalScrollBar();
    h->setRange(std::min(m.fixedCols(), maxLeft), maxLeft);
    h->setPageStep(std::max(1, visibleColCount()));
    h->setValue(m.leftCol());
    m_syncingScroll = false;
}

// The pixel deltas are unused: painting follows the model's topRow and leftCol, so only the bar
// values are copied into the model.
void AdvStringGrid::scrollContentsBy(int, int)
{
    if (m_syncingScroll)
        return;
    m_syncingScroll = true;
    m_model->setTopRow(verticalScrollBar()->value());
    m_model->setLeftCol(horizontalScrollBar()->value());
    m_syncingScroll = false;
    scheduleRepaint();
}

void AdvStringGrid::ensureVisible(int c, int r)
{
    GridModel& m = *m_model;
    if (r >= m.fixedRows() && r < m.rowCount()) {
        if (r < m.topRow()) {
            m.setTopRow(r);
        } else {
            const int available = viewport()->height() - fixedTopHeight();
            int sum = 0;
            for (int k = m.topRow(); k <= r; ++k)
                sum += m.rowHeight(k);
            if (sum > available) {
                // Picks the top that makes row r the last fully shown row, moving up while the
                // heights still fit. Example: space 80, rows of 30, r = 12: top goes to 12, then
                // 11 (60), and 10 would need 90, so top becomes 11.
                int t = r;
                sum = m.rowHeight(r);
                while (t - 1 >= m.fixedRows() && sum + m.rowHeight(t - 1) <= available)
                    sum += m.rowHeight(--t);
                m.setTopRow(t);
            }
        }
    }
    const int end = m.colCount() - m.fixedRightCols();
    if (c >= m.fixedCols() && c < end) {
        if (c < m.leftCol()) {
            m.setLeftCol(c);
        } else {
            const int available = viewport()->width() - fixedLeftWidth() - fixedRightWidth();
            int sum = 0;
            for (int k = m.leftCol(); k <= c; ++k)
                sum += m.colWidth(k);
            if (sum > available) {
                int t = c;
                sum = m.colWidth(c);
                while (t - 1 >= m.fixedCols() && sum + m.colWidth(t - 1) <= available)
                    sum += m.colWidth(--t);
                m.setLeftCol(t);
            }
        }
    }
}

void AdvStringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The page sizes, the top-left clamps and the editor position all depend on the viewport size.
    updateScrollBars();
    placeEditor();
}

void AdvStringGrid::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // updateScrollBars clamps topRow and leftCol only while the grid is visible, so the first show
    // applies the clamp that was skipped before.
    updateScrollBars();
}
