// AdvStringGrid: painting.
#include "advstringgrid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// Pixels between a cell's edges and its text, controls and node button.
constexpr int kTextMargin = 2;
// Side, in pixels, of the square node expand/collapse button.
constexpr int kNodeButton = 9;

// The range is in cells (columns × rows), not pixels.
bool isSingleCell(const QRect& range)
{
    return range.width() == 1 && range.height() == 1;
}

// Text without line breaks is returned as it is. Otherwise CR LF and lone CR become LF, and in
// single-line mode each break becomes a space: "a\r\nb" gives "a\nb" or "a b".
QString displayText(const QString& text, bool multiLine)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!multiLine)
        out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

} // namespace
// ---- painting ----

void AdvStringGrid::paintEvent(QPaintEvent* event)
{
    // Drawn on the viewport, so every rectangle here is in viewport coordinates.
    QPainter p(viewport());
    // Clears the dirty area first, so space past the last row or column shows the base colour.
    p.fillRect(event->rect(), palette().color(QPalette::Base));
    const GridModel& m = *m_model;
    const std::vector<Span> cols = visibleCols();
    const std::vector<Span> rows = visibleRows();
    const int cc = m.colCount();
    // Counts are clamped so the zones cannot overlap. For example, colCount 3, fixedCols 2 and
    // fixedRightCols 2 give fixedC 2 and firstRight max(2, 1) = 2.
    const int fixedC = std::min(m.fixedCols(), cc);
    const int firstRight = std::max(fixedC, cc - m.fixedRightCols());
    const int fixedR = std::min(m.fixedRows(), m.rowCount());
    const int leftW = fixedLeftWidth();
    const int rightX = rightFixedStart();
    const int topH = fixedTopHeight();
    const QRect vp = viewport()->rect();

    // Each cell is clipped to its zone (fixed or scrolling, across and down), so a merged range
    // that reaches under a fixed area is drawn only where it shows.
    auto colZone = [&](int c) {
        // Left fixed columns span 0 to leftW, right fixed columns span rightX to the viewport
        // edge, and scrolling columns lie between.
        if (c < fixedC)
            return std::pair{0, leftW};
        if (c >= firstRight)
            return std::pair{rightX, vp.width()};
        return std::pair{leftW, rightX};
    };
    // A merge may cover several visible cells; it is drawn once per zone and clipped to each zone
    // it reaches.
    QSet<quint64> mergesDone;
    for (const Span& row : rows) {
        const bool rowFixed = row.index < fixedR;
        const int zoneTop = rowFixed ? 0 : topH;
        const int zoneBottom = rowFixed ? topH : vp.height();
        for (const Span& col : cols) {
            const auto [zoneLeft, zoneRight] = colZone(col.index);
            const QRect zone =
                QRect(QPoint(zoneLeft, zoneTop), QPoint(zoneRight - 1, zoneBottom - 1))
                    .intersected(event->rect());
            if (zone.isEmpty())
                continue;
            int c = col.index, r = row.index;
            QRect rect(col.pos, row.pos, col.size, row.size);
            const QRect range = m.mergedRange(c, r);
            if (!isSingleCell(range)) {
                // Zone id 0 to 5: columns give 0, 1 or 2, plus 3 for scrolling rows. The key packs
                // the range's top and left, times 8, plus the zone id.
                const int zoneId = (c < fixedC ? 0 : c >= firstRight ? 2 : 1) + (rowFixed ? 0 : 3);
                const quint64 key =
                    (quint64(quint32(range.top())) << 32 | quint32(range.left())) * 8 + zoneId;
                if (mergesDone.contains(key))
                    continue;
                mergesDone.insert(key);
                // Drawn as the top-left cell, so its style, text and controls apply over the whole
                // merge rectangle.
                c = range.left();
                r = range.top();
                rect = viewportRangeRect(range);
            }
            // Saved and restored so each cell's clip does not carry over to the next.
            p.save();
            p.setClipRect(zone);
            // The clip is the zone and the cell's rectangle together, so text cannot spill into
            // neighbours or fixed areas.
            p.setClipRect(rect, Qt::IntersectClip);
            paintCell(p, c, r, rect);
            p.restore();
        }
    }
}

QRect AdvStringGrid::controlRect(int c, int r, const QRect& cellRect) const
{
    const bool radio = m_model->control(c, r) == CellControl::RadioButton;
    // Radios use the style's exclusive-indicator size; check boxes use the plain indicator size.
    const int w = style()->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, this);
    const int h = style()->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, this);
    // Alone in its cell the box is centred; with a text it stands at the left.
    const bool alone = m_model->cell(c, r).isEmpty() || m_model->isCheckBoxBoundToText(c, r);
    int left = alone ? cellRect.left() + (cellRect.width() - w) / 2 : cellRect.left() + kTextMargin;
    if (c == 0 && m_model->isNode(r))
        left = std::max(left, cellRect.left() + kNodeButton + 2 * kTextMargin);
    return QRect(left, cellRect.top() + (cellRect.height() - h) / 2, w, h);
}

QRect AdvStringGrid::nodeButtonRect(int, const QRect& cellRect) const
{
    // The row is not used. With a cell 20 pixels high, the button's top is at (20 − 9) / 2 = 5
    // pixels.
    return QRect(cellRect.left() + kTextMargin,
                 cellRect.top() + (cellRect.height() - kNodeButton) / 2, kNodeButton, kNodeButton);
}

void AdvStringGrid::paintCell(QPainter& p, int c, int r, const QRect& rect)
{
    const GridModel& m = *m_model;
    const bool fixed = m.isFixedCell(c, r);
    const QRect sel = m.selection();
    const QRect range = m.mergedRange(c, r);
    // Fixed cells never show selection. A merge counts as selected when any part of it is
    // selected.
    const bool selected = !fixed && sel.intersects(range);
    const CellStyle st = m.cellStyle(c, r);

    // Colour precedence, lowest first: palette or fixed colour, then stored style, then selection
    // colours, then onGetCellColor.
    QColor background = fixed ? m_fixedColor : palette().color(QPalette::Base);
    QColor textColor = palette().color(fixed ? QPalette::ButtonText : QPalette::Text);
    if (st.background.isValid())
        background = st.background;
    if (st.fontColor.isValid())
        textColor = st.fontColor;
    if (selected) {
        background = m_selectionColor;
        textColor = m_selectionTextColor;
    }
    // Starts from the grid's font. The stored style can only add bold, italic or underline, never
    // remove them.
    QFont font = this->font();
    if (!st.fontFamily.isEmpty())
        font.setFamily(st.fontFamily);
    if (st.fontSize > 0)
        font.setPointSize(st.fontSize);
    if (st.bold)
        font.setBold(true);
    if (st.italic)
        font.setItalic(true);
    if (st.underline)
        font.setUnderline(true);
    if (onGetCellColor)
        onGetCellColor(c, r, selected, background, textColor, font);
    Qt::Alignment align = st.alignment;
    if (onGetAlignment)
        onGetAlignment(c, r, align);
    // Missing parts of the alignment default to left and vertically centred.
    if (!(align & Qt::AlignHorizontal_Mask))
        align |= Qt::AlignLeft;
    if (!(align & Qt::AlignVertical_Mask))
        align |= Qt::AlignVCenter;

    p.fillRect(rect, background);
    QRect textRect = rect.adjusted(kTextMargin, 1, -kTextMargin, -1);

    if (c == 0 && m.isNode(r)) {
        const QRect b = nodeButtonRect(r, rect);
        p.setPen(palette().color(QPalette::Text));
        p.drawRect(b.adjusted(0, 0, -1, -1));
        const int midY = b.top() + b.height() / 2, midX = b.left() + b.width() / 2;
        // A minus sign; a collapsed node also gets the vertical bar, making a plus.
        p.drawLine(b.left() + 2, midY, b.right() - 2, midY);
        if (m.isNodeCollapsed(r))
            p.drawLine(midX, b.top() + 2, midX, b.bottom() - 2);
        // Text starts after the node button.
        textRect.setLeft(b.right() + 1 + kTextMargin);
    }

    const CellControl control = m.control(c, r);
    if (control != CellControl::None) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = controlRect(c, r, rect);
        const bool on =
            control == CellControl::CheckBox ? m.checkBoxState(c, r) : m.radioState(c, r);
        opt.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(control == CellControl::CheckBox ? QStyle::PE_IndicatorCheckBox
                                                                : QStyle::PE_IndicatorRadioButton,
                               &opt, &p, this);
        // Text starts right of the control.
        textRect.setLeft(opt.rect.right() + 1 + kTextMargin);
    }

    const int image = m.imageIndex(c, r);
    if (m_images && image >= 0 && image < m_images->size()) {
        const QPixmap& pm = m_images->at(image);
        // Logical size, so high-density pixmaps take their device-independent size in the cell.
        const QSize size = pm.deviceIndependentSize().toSize();
        const Qt::Alignment ia = m.imageAlignment(c, r);
        const QRect area = rect.adjusted(1, 1, -1, -1);
        // Images are centred by default. Only a left-aligned image, placed where text would start,
        // pushes the text further right.
        int x = area.left() + (area.width() - size.width()) / 2;
        if (ia & Qt::AlignLeft)
            x = textRect.left();
        else if (ia & Qt::AlignRight)
            x = area.right() + 1 - size.width();
        int y = area.top() + (area.height() - size.height()) / 2;
        if (ia & Qt::AlignTop)
            y = area.top();
        else if (ia & Qt::AlignBottom)
            y = area.bottom() + 1 - size.height();
        p.drawPixmap(x, y, pm);
        if (ia & Qt::AlignLeft)
            textRect.setLeft(x + size.width() + kTextMargin);
    }

    // For a box bound to its text, the text is not drawn.
    if (!m.isCheckBoxBoundToText(c, r)) {
        const QString text = displayText(m.cell(c, r), m.multiLineCells());
        if (!text.isEmpty()) {
            p.setFont(font);
            p.setPen(textColor);
            int flags = int(align);
            if (m.multiLineCells())
                flags |= Qt::TextWordWrap;
            p.drawText(textRect, flags, text);
        }
    }

    // Each cell draws only its right and bottom lines; the cells to its left and above draw the
    // remaining edges. Fixed cells use the palette's Mid colour.
    p.setPen(fixed ? palette().color(QPalette::Mid) : m_gridLineColor);
    p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());

    // The dotted focus frame appears only while the grid has focus, not in row-select mode, and on
    // the range that holds the current cell.
    if (!fixed && hasFocus() && !m.rowSelect() && range.contains(m.col(), m.row())) {
        QPen pen(textColor);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect.adjusted(1, 1, -2, -2));
    }

    // Called last, so custom drawing lies on top of everything, still clipped to the cell and
    // zone.
    if (onDrawCell)
        onDrawCell(p, c, r, rect);
}
