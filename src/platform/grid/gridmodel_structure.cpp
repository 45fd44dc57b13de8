// GridModel: merges, row and column operations, sorting and nodes.
#include "gridmodel.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "gridmodel_p.h"
#include "systemlocale.h"

namespace {

// Where the interval [start, start+len) goes when [at, at+n) is removed: returns the new length
// (0 when nothing is left) and the new start.
int shrinkSpan(int start, int len, int at, int n, int* newStart)
{
    // Counts the part of the interval left of the removed block and the part right of it. Example:
    // rows 2..5 (start 2, len 4) with rows 3..4 removed (at 3, n 2) give before 1 and after 1,
    // with new start 2, so the surviving rows 2 and 5 become 2..3. A start inside the block moves
    // to `at`, where the first surviving row after the block lands.
    const int end = start + len;
    const int before = std::max(0, std::min(end, at) - start);
    const int after = std::max(0, end - std::max(start, at + n));
    *newStart = start < at ? start : (start >= at + n ? start - n : at);
    return before + after;
}

// Where the interval [start, start+len) goes when n items are inserted at `at`: an insertion
// inside it widens it.
void growSpan(int& start, int& len, int at, int n)
{
    // A start at or after `at` shifts whole, so inserting exactly at the start moves the interval
    // instead of widening it. Example with start 2 and len 3: at 3 gives len 4, at 2 gives start
    // 3, and at 5 changes nothing.
    if (start >= at)
        start += n;
    else if (start + len > at)
        len += n;
}

// A number as users type it: "12.5", "12,5" or "1.234,50"; no infinities or NaN.
bool parseNumber(const QString& s, double* value)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    double v = t.toDouble(&ok);
    // On failure with a comma, every dot is dropped as a thousands separator and the comma becomes
    // the decimal point: "1.234,50" becomes "1234.50" and "12,5" becomes "12.5", while "1,2,3"
    // still fails.
    if (!ok && t.contains(QLatin1Char(','))) {
        QString u = t;
        u.remove(QLatin1Char('.'));
        u.replace(QLatin1Char(','), QLatin1Char('.'));
        v = u.toDouble(&ok);
    }
    // Values that parse but are not finite are refused, so no sort key holds an infinity or NaN.
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// Maps the positions of [start, start+len) through `inverse` (old index -> new index); returns
// false when they are no longer contiguous.
bool remapSpan(int start, int len, const std::vector<int>& inverse, int* newStart)
{
    // Because `inverse` is a permutation its values are distinct, so the positions stayed
    // contiguous exactly when the lowest and highest new index lie len-1 apart. Example: old rows
    // 2..4 mapped to 5, 6, 7 give start 5 and true; mapped to 5, 7, 8 they spread over 4 and give
    // false.
    int lo = inverse[start], hi = inverse[start];
    for (int i = start + 1; i < start + len; ++i) {
        lo = std::min(lo, inverse[i]);
        hi = std::max(hi, inverse[i]);
    }
    *newStart = lo;
    return hi - lo + 1 == len;
}

} // namespace

// ---- merges ----

void GridModel::mergeCells(int c, int r, int spanCols, int spanRows)
{
    // The requested rectangle is intersected with the grid, so a range hanging past the last row
    // or column is cut back, and one lying fully outside does nothing.
    const QRect range = QRect(c, r, spanCols, spanRows) & QRect(0, 0, m_colCount, rowCount());
    if (range.isEmpty())
        return;
    // Any existing merge that shares even one cell with the new range is dropped whole.
    std::erase_if(m_merges, [&](const QRect& m) { return m.intersects(range); });
    // A one-cell range still removes the merges it overlaps but stores nothing, so merging a
    // single cell splits whatever covered it.
    if (range.width() * range.height() > 1)
        m_merges.push_back(range);
    // The position lookup is only flagged here and rebuilt when it is next needed.
    m_mergeLookupDirty = true;
    notifyAll();
}

void GridModel::splitCells(int c, int r)
{
    // Any cell of a merged range finds that range, not only its anchor.
    const int i = mergeIndexAt(c, r);
    if (i < 0)
        return;
    m_merges.erase(m_merges.begin() + i);
    m_mergeLookupDirty = true;
    notifyAll();
}

void GridModel::splitAll()
{
    if (m_merges.empty())
        return;
    m_merges.clear();
    m_mergeLookupDirty = true;
    notifyAll();
}

QRect GridModel::mergedRange(int c, int r) const
{
    const int i = mergeIndexAt(c, r);
    // An unmerged cell reports its own 1x1 rectangle, so callers can always walk the returned
    // range.
    return i >= 0 ? m_merges[i] : QRect(c, r, 1, 1);
}

bool GridModel::isMerged(int c, int r) const
{
    return mergeIndexAt(c, r) >= 0;
}

bool GridModel::isMergeAnchor(int c, int r) const
{
    const int i = mergeIndexAt(c, r);
    return i >= 0 && m_merges[i].topLeft() == QPoint(c, r);
}

// ---- row and column operations ----

void GridModel::insertRows(int r, int n)
{
    if (n <= 0)
        return;
    // Positions past the end are clamped, so any r at or beyond rowCount appends.
    r = std::clamp(r, 0, rowCount());
    // Views are told before storage changes; endInsertRows follows only after merges and nodes are
    // adjusted.
    beginInsertRows(QModelIndex(), r, r + n - 1);
    std::vector<Row> fresh;
    fresh.reserve(n);
    for (int i = 0; i < n; ++i)
        fresh.push_back(makeRow());
    m_rows.insert(m_rows.begin() + r, std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
    for (QRect& m : m_merges) {
        int top = m.top(), h = m.height();
        growSpan(top, h, r, n);
        m = QRect(m.left(), top, m.width(), h);
    }
    m_mergeLookupDirty = true;
    // Nodes headed above r that reach past r grow by n, while nodes at or below r travel with
    // their rows unchanged. Example: a node at row 1 spanning 3 (rows 1..3) grows to 4 for an
    // insert at 3, but not for one at 4.
    for (int k = 0; k < r; ++k)
        if (m_rows[k].nodeSpan > 0 && k + m_rows[k].nodeSpan > r)
            m_rows[k].nodeSpan += n;
    endInsertRows();
    // hiddenByNode is rebuilt from the collapse flags because the hidden rows now sit at new
    // indexes.
    refreshNodeHiding();
    clampState();
    emit sizesChanged();
}

void GridModel::removeRows(int r, int n)
{
    // Starts outside the grid are ignored, and a count running past the end is cut to the rows
    // that remain.
    if (r < 0 || r >= rowCount() || n <= 0)
        return;
    n = std::min(n, rowCount() - r);
    std::vector<QRect> kept;
    for (const QRect& m : m_merges) {
        int top = 0;
        const int h = shrinkSpan(m.top(), m.height(), r, n, &top);
        if (h == 0)
            continue;
        // Must run before the erase: the anchor cell is deep-copied to row r+n of the same column,
        // the merge's first surviving row. Example: a merge over rows 3..6 with rows 2..4 removed
        // copies row 3 to row 5, which becomes row 2, and the merge becomes rows 2..3.
        if (m.top() >= r && m.top() < r + n) // the anchor goes: its content moves to the new one
            m_rows[r + n].cells[m.left()] = m_rows[m.top()].cells[m.left()];
        // A merge shrunk to one cell is dropped after its content has been carried over.
        if (h * m.width() > 1)
            kept.push_back(QRect(m.left(), top, m.width(), h));
    }
    // Only nodes headed above the block are trimmed; their head survives, so the span stays at
    // least 1. Nodes headed inside the block go with their rows, and those below keep their spans.
    for (int k = 0; k < r; ++k)
        if (m_rows[k].nodeSpan > 0) {
            int start = 0;
            m_rows[k].nodeSpan = shrinkSpan(k, m_rows[k].nodeSpan, r, n, &start);
        }
    beginRemoveRows(QModelIndex(), r, r + n - 1);
    m_rows.erase(m_rows.begin() + r, m_rows.begin() + r + n);
    m_merges.swap(kept);
    m_mergeLookupDirty = true;
    endRemoveRows();
    refreshNodeHiding();
    clampState();
    emit sizesChanged();
}

void GridModel::moveRow(int from, int to)
{
    if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount() || from == to)
        return;
    // order[i] is the old index of the row placed at i; moving 1 to 3 in five rows gives 0, 2, 3,
    // 1, 4.
    std::vector<int> order(rowCount());
    std::iota(order.begin(), order.end(), 0);
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, from);
    applyRowOrder(order);
}

void GridModel::applyRowOrder(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged();
    const int n = rowCount();
    std::vector<int> inverse(n);
    std::vector<Row> moved;
    moved.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Rows move whole, taking cells, heights, node span and collapse flag with them.
        moved.push_back(std::move(m_rows[order[i]]));
        inverse[order[i]] = i;
    }
    // Node spans are not remapped: after reordering, a node covers whichever rows now follow its
    // head.
    m_rows.swap(moved);
    for (int k = 0; k < n; ++k) // a node moved near the end keeps only the rows it still has
        m_rows[k].nodeSpan = std::min(m_rows[k].nodeSpan, n - k);
    std::vector<QRect> kept;
    for (const QRect& m : m_merges) {
        int top = 0;
        // A merge survives only while its rows stay adjacent, keeping its size at the new top; a
        // torn merge is dropped.
        if (remapSpan(m.top(), m.height(), inverse, &top))
            kept.push_back(QRect(m.left(), top, m.width(), m.height()));
    }
    m_merges.swap(kept);
    m_mergeLookupDirty = true;
    refreshNodeHiding();
    emit layoutChanged();
    emit sizesChanged();
}

void GridModel::insertCols(int c, int n)
{
    if (n <= 0)
        return;
    c = std::clamp(c, 0, m_colCount);
    beginInsertColumns(QModelIndex(), c, c + n - 1);
    for (Row& row : m_rows)
        row.cells.insert(row.cells.begin() + c, n, Cell());
    m_colWidths.insert(m_colWidths.begin() + c, n, m_defaultColWidth);
    m_colCount += n;
    for (QRect& m : m_merges) {
        int left = m.left(), w = m.width();
        growSpan(left, w, c, n);
        m = QRect(left, m.top(), w, m.height());
    }
    m_mergeLookupDirty = true;
    endInsertColumns();
    clampState();
    emit sizesChanged();
}

void GridModel::removeCols(int c, int n)
{
    if (c < 0 || c >= m_colCount || n <= 0)
        return;
    n = std::min(n, m_colCount - c);
    std::vector<QRect> kept;
    for (const QRect& m : m_merges) {
        int left = 0;
        const int w = shrinkSpan(m.left(), m.width(), c, n, &left);
        if (w == 0)
            continue;
        if (m.left() >= c && m.left() < c + n)
            m_rows[m.top()].cells[c + n] = m_rows[m.top()].cells[m.left()];
        if (w * m.height() > 1)
            kept.push_back(QRect(left, m.top(), w, m.height()));
    }
    beginRemoveColumns(QModelIndex(), c, c + n - 1);
    for (Row& row : m_rows)
        row.cells.erase(row.cells.begin() + c, row.cells.begin() + c + n);
    m_colWidths.erase(m_colWidths.begin() + c, m_colWidths.begin() + c + n);
    m_colCount -= n;
    m_merges.swap(kept);
    m_mergeLookupDirty = true;
    endRemoveColumns();
    clampState();
    emit sizesChanged();
}

void GridModel::moveCol(int from, int to)
{
    if (from < 0 || to < 0 || from >= m_colCount || to >= m_colCount || from == to)
        return;
    std::vector<int> order(m_colCount);
    std::iota(order.begin(), order.end(), 0);
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, from);
    applyColOrder(order);
}

void GridModel::exchangeCols(int a, int b, int n)
{
    if (n <= 0 || a < 0 || b < 0 || a + n > m_colCount || b + n > m_colCount || a == b)
        return;
    // Overlapping blocks are refused, e.g. a 1, b 2, n 2.
    if (!(a + n <= b || b + n <= a))
        return;
    std::vector<int> order(m_colCount);
    std::iota(order.begin(), order.end(), 0);
    // Swapping positions pairwise exchanges the blocks; a 1, b 4, n 2 in six columns gives 0, 4,
    // 5, 3, 1, 2.
    for (int i = 0; i < n; ++i)
        std::swap(order[a + i], order[b + i]);
    applyColOrder(order);
}

void GridModel::applyColOrder(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged();
    const int n = m_colCount;
    std::vector<int> inverse(n);
    for (int i = 0; i < n; ++i)
        inverse[order[i]] = i;
    // One buffer serves every row: after each swap it holds that row's old moved-from cells, which
    // the next row overwrites slot by slot.
    std::vector<Cell> moved(n);
    for (Row& row : m_rows) {
        for (int i = 0; i < n; ++i)
            moved[i] = std::move(row.cells[order[i]]);
        row.cells.swap(moved);
    }
    std::vector<int> widths(n);
    for (int i = 0; i < n; ++i)
        widths[i] = m_colWidths[order[i]];
    m_colWidths.swap(widths);
    std::vector<QRect> kept;
    for (const QRect& m : m_merges) {
        int left = 0;
        if (remapSpan(m.left(), m.width(), inverse, &left))
            kept.push_back(QRect(left, m.top(), m.width(), m.height()));
    }
    m_merges.swap(kept);
    m_mergeLookupDirty = true;
    emit layoutChanged();
    emit sizesChanged();
}

// ---- sorting ----

void GridModel::sortByColumn(int c, SortMode mode, bool blanksLast)
{
    // Rows above m_fixedRows keep their places, and fewer than two scrollable rows leave nothing
    // to sort.
    const int first = m_fixedRows;
    const int n = rowCount();
    if (c < 0 || c >= m_colCount || n - first < 2)
        return;

    struct Key {
        QString text;
        double number = 0;
        bool isNumber = false;
        bool blank = false;
    };
    // keys is indexed by row; the fixed rows' entries stay unused.
    std::vector<Key> keys(n);
    for (int r = first; r < n; ++r) {
        Key& k = keys[r];
        k.text = cell(c, r);
        k.blank = k.text.trimmed().isEmpty();
        k.isNumber = parseNumber(k.text, &k.number);
        // In Numeric mode non-numbers rank as 0, so "abc" sorts between "-1" and "1" and ties with
        // "0".
        if (mode == SortMode::Numeric && !k.isNumber)
            k.number = 0;
    }
    QCollator collator{SystemLocale::locale()};
    collator.setCaseSensitivity(mode == SortMode::TextNoCase ? Qt::CaseInsensitive
                                                             : Qt::CaseSensitive);
    auto less = [&](int a, int b) {
        const Key& ka = keys[a];
        const Key& kb = keys[b];
        // Checked before the mode, so blanks go last even in Numeric mode, where they would
        // otherwise rank as 0.
        if (blanksLast && (ka.blank || kb.blank))
            return !ka.blank; // non-blank before blank; two blanks are equal
        switch (mode) {
        case SortMode::Numeric:
            return ka.number < kb.number;
        case SortMode::Auto:
            // Auto puts every number before every text and orders numbers by value, so "10", "9",
            // "b", "a" become 9, 10, a, b.
            if (ka.isNumber != kb.isNumber)
                return ka.isNumber;
            if (ka.isNumber)
                return ka.number < kb.number;
            return collator.compare(ka.text, kb.text) < 0;
        case SortMode::Text:
        case SortMode::TextNoCase:
            return collator.compare(ka.text, kb.text) < 0;
        }
        return false;
    };
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Only positions from `first` on are sorted, so fixed rows map to themselves, and stable_sort
    // keeps equal keys in their current order.
    std::stable_sort(order.begin() + first, order.end(), less);
    applyRowOrder(order);
}

// ---- nodes ----

void GridModel::refreshNodeHiding()
{
    // Flags are cleared and rebuilt in full. A collapsed node hides its following rows even inside
    // an expanded outer node; a span of 1 hides nothing, and the range stops at the last row.
    const int n = rowCount();
    for (Row& row : m_rows)
        row.hiddenByNode = false;
    for (int k = 0; k < n; ++k) {
        const Row& row = m_rows[k];
        if (row.nodeSpan > 1 && row.nodeCollapsed)
            for (int j = k + 1; j < std::min(n, k + row.nodeSpan); ++j)
                m_rows[j].hiddenByNode = true;
    }
}

void GridModel::addNode(int r, int span)
{
    if (r < 0 || r >= rowCount())
        return;
    // The span is clamped to between 1 and the rows from r to the end: r 8 with span 5 in ten rows
    // gives 2. Re-adding a node leaves it expanded.
    m_rows[r].nodeSpan = std::clamp(span, 1, rowCount() - r);
    m_rows[r].nodeCollapsed = false;
    refreshNodeHiding();
    emit sizesChanged();
}

void GridModel::removeNode(int r)
{
    if (!isNode(r))
        return;
    m_rows[r].nodeSpan = 0;
    m_rows[r].nodeCollapsed = false;
    refreshNodeHiding();
    emit sizesChanged();
}

bool GridModel::isNode(int r) const
{
    return r >= 0 && r < rowCount() && m_rows[r].nodeSpan > 0;
}

int GridModel::nodeSpan(int r) const
{
    return isNode(r) ? m_rows[r].nodeSpan : 0;
}

bool GridModel::isNodeCollapsed(int r) const
{
    return isNode(r) && m_rows[r].nodeCollapsed;
}

void GridModel::setNodeCollapsed(int r, bool collapsed)
{
    // An unchanged state emits no signal.
    if (!isNode(r) || m_rows[r].nodeCollapsed == collapsed)
        return;
    m_rows[r].nodeCollapsed = collapsed;
    refreshNodeHiding();
    emit sizesChanged();
}

void GridModel::expandAll()
{
    for (Row& row : m_rows)
        row.nodeCollapsed = false;
    refreshNodeHiding();
    emit sizesChanged();
}

void GridModel::collapseAll()
{
    // Only node heads are collapsed; every other row's flag is cleared.
    for (Row& row : m_rows)
        row.nodeCollapsed = row.nodeSpan > 0;
    refreshNodeHiding();
    emit sizesChanged();
}
