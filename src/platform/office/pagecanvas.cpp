/*
 * Drives a QPainter on a paged device and converts every millimetre coordinate to device units
 * from the device's logical DPI. begin() makes a printer paint the full page, opens the painter,
 * moves the origin to the paper corner and applies the font, pen and brush set so far. The setters
 * store their values, so they count whether they are called before or during painting, and drawing
 * calls do nothing without a painter. newPage() places the origin again for each page. Paper names
 * are looked up in a fixed table.
 */
#include "pagecanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "fonts.h"

namespace {

struct Paper {
    const char* name;
    // Custom entries take their size from widthMm and heightMm; standard ones leave both at 0.
    QPageSize::PageSizeId id; // Custom: widthMm x heightMm
    double widthMm;
    double heightMm;
};

// C5 is the ISO envelope of 162 x 229 mm; Qt's nearest standard size is 1 mm wider.
const Paper papers[] = {
    {"A3", QPageSize::A3, 0, 0},       {"A4", QPageSize::A4, 0, 0},
    {"A5", QPageSize::A5, 0, 0},       {"A6", QPageSize::A6, 0, 0},
    {"B5", QPageSize::B5, 0, 0},       {"C5", QPageSize::Custom, 162, 229},
    {"Legal", QPageSize::Legal, 0, 0}, {"Letter", QPageSize::Letter, 0, 0},
};

constexpr double mmPerInch = 25.4;

} // namespace

PageCanvas::PageCanvas(QPagedPaintDevice* device)
    : m_device(device), m_font(Fonts::font("Arial", 10))
{
}

PageCanvas::~PageCanvas()
{
    end();
}

QStringList PageCanvas::paperNames()
{
    QStringList names;
    for (const Paper& p : papers)
        names.append(QString::fromLatin1(p.name));
    return names;
}

QPageSize PageCanvas::paperSize(const QString& name)
{
    // "c5 envelope" gives "c5", which matches C5 without regard to case.
    const QString first = name.simplified().section(' ', 0, 0);
    for (const Paper& p : papers)
        if (first.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return p.id == QPageSize::Custom
                       ? QPageSize(QSizeF(p.widthMm, p.heightMm), QPageSize::Millimeter,
                                   QString::fromLatin1(p.name), QPageSize::ExactMatch)
                       : QPageSize(p.id);
    // A default QPageSize is invalid, so setPaper() returns false for an unknown name.
    return QPageSize();
}

bool PageCanvas::setPaper(const QString& name, QPageLayout::Orientation orientation)
{
    const QPageSize size = paperSize(name);
    if (!size.isValid())
        return false;
    QPageLayout layout = m_device->pageLayout();
    layout.setPageSize(size);
    layout.setOrientation(orientation);
    // The device may refuse the layout, which makes this false.
    return m_device->setPageLayout(layout);
}

QSizeF PageCanvas::pageSizeMm() const
{
    return m_device->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QMarginsF PageCanvas::unprintableMarginsMm() const
{
    // Margins set by hand take precedence over what the printer reports.
    if (m_margins)
        return *m_margins;
    auto* printer = dynamic_cast<QPrinter*>(m_device);
    // PDF output from a QPrinter and devices that are not printers get zero margins on every side.
    if (!printer || printer->outputFormat() != QPrinter::NativeFormat)
        return QMarginsF();
    QPageLayout layout = printer->pageLayout();
    // Switching units makes minimumMargins() come back in mm.
    layout.setUnits(QPageLayout::Millimeter);
    return layout.minimumMargins();
}

void PageCanvas::setUnprintableMarginsMm(const QMarginsF& margins)
{
    m_margins = margins;
}

bool PageCanvas::begin()
{
    // A second begin() while painting keeps the current painter.
    if (isActive())
        return true;
    if (auto* printer = dynamic_cast<QPrinter*>(m_device))
        printer->setFullPage(true);
    auto painter = std::make_unique<QPainter>();
    // The painter is kept only after begin() succeeds, so isActive() stays false on failure.
    if (!painter->begin(m_device))
        return false;
    m_painter = std::move(painter);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    placeOrigin();
    m_painter->setFont(m_font);
    // Applies the pen and brush stored before begin(); setPen() needs the device for its unit
    // conversion, and they only reach a painter now.
    setPen(m_penColour, m_penWidthMm, m_penStyle);
    setBrush(m_brushColour);
    return true;
}

bool PageCanvas::end()
{
    if (!m_painter)
        return true;
    const bool ok = m_painter->end();
    // The painter is dropped even when end() fails, so a later begin() starts with a new one.
    m_painter.reset();
    return ok;
}

bool PageCanvas::isActive() const
{
    return m_painter && m_painter->isActive();
}

bool PageCanvas::newPage()
{
    if (!isActive() || !m_device->newPage())
        return false;
    // The origin is placed again because the new page's layout, and with it the paint rectangle,
    // may differ after setPaper().
    placeOrigin();
    return true;
}

QPainter* PageCanvas::painter() const
{
    return m_painter.get();
}

void PageCanvas::placeOrigin()
{
    // Devices that keep margins paint from the corner of their paint rectangle: move the
    // origin back to the corner of the paper.
    const QRectF paint = m_device->pageLayout().paintRect(QPageLayout::Millimeter);
    m_painter->resetTransform();
    // A paint rectangle starting 5 mm in, at 600 dpi, shifts the origin by -5 × 600 / 25.4 ≈ -118
    // units.
    m_painter->translate(-paint.left() * unitsX(), -paint.top() * unitsY());
}

double PageCanvas::unitsX() const
{
    // Device units per mm: at 300 dpi this is 300 / 25.4 ≈ 11.81.
    return m_device->logicalDpiX() / mmPerInch;
}

double PageCanvas::unitsY() const
{
    return m_device->logicalDpiY() / mmPerInch;
}

QPointF PageCanvas::toDevice(double xMm, double yMm) const
{
    return QPointF(xMm * unitsX(), yMm * unitsY());
}

QRectF PageCanvas::toDevice(const QRectF& rectMm) const
{
    return QRectF(toDevice(rectMm.left(), rectMm.top()),
                  QSizeF(rectMm.width() * unitsX(), rectMm.height() * unitsY()));
}

void PageCanvas::setFont(const QString& family, double pointSize, bool bold, bool italic,
                         bool underline)
{
    m_font = Fonts::font(family, pointSize, bold, italic, underline);
    if (m_painter)
        m_painter->setFont(m_font);
}

QFont PageCanvas::font() const
{
    return m_font;
}

void PageCanvas::setTextColor(const QColor& colour)
{
    m_textColour = colour;
}

void PageCanvas::setPen(const QColor& colour, double widthMm, Qt::PenStyle style)
{
    m_penColour = colour;
    m_penWidthMm = widthMm;
    m_penStyle = style;
    if (!m_painter)
        return;
    // The width uses the horizontal resolution: 1 mm at 600 dpi is about 23.6 units. A width of 0
    // or below becomes a cosmetic pen, which Qt draws one device pixel wide.
    QPen pen(colour, widthMm > 0 ? widthMm * unitsX() : 0, style);
    pen.setCosmetic(widthMm <= 0);
    m_painter->setPen(pen);
}

void PageCanvas::setBrush(const QColor& colour)
{
    // Stored so that begin() can apply it; an invalid colour becomes Qt::NoBrush.
    m_brushColour = colour;
    if (m_painter)
        m_painter->setBrush(colour.isValid() ? QBrush(colour) : QBrush(Qt::NoBrush));
}

void PageCanvas::moveTo(double xMm, double yMm)
{
    m_positionMm = QPointF(xMm, yMm);
}

void PageCanvas::lineTo(double xMm, double yMm)
{
    // Without a painter nothing is drawn, but the position still moves to the end point.
    if (m_painter)
        m_painter->drawLine(toDevice(m_positionMm.x(), m_positionMm.y()), toDevice(xMm, yMm));
    m_positionMm = QPointF(xMm, yMm);
}

void PageCanvas::rectangle(const QRectF& rectMm)
{
    if (m_painter)
        m_painter->drawRect(toDevice(rectMm));
}

void PageCanvas::fillRect(const QRectF& rectMm, const QColor& colour)
{
    if (m_painter)
        m_painter->fillRect(toDevice(rectMm), colour);
}

void PageCanvas::textOut(double xMm, double yMm, const QString& text)
{
    if (!m_painter)
        return;
    // Metrics taken against the device give the ascent in device units; adding it to the baseline
    // puts the text's top at the given point.
    const QFontMetricsF metrics(m_font, m_device);
    const QPen pen = m_painter->pen();
    // Text uses its own colour, and the line pen is restored afterwards.
    m_painter->setPen(m_textColour);
    m_painter->drawText(toDevice(xMm, yMm) + QPointF(0, metrics.ascent()), text);
    m_painter->setPen(pen);
}

void PageCanvas::textRect(const QRectF& rectMm, const QString& text, int flags)
{
    if (!m_painter)
        return;
    const QPen pen = m_painter->pen();
    m_painter->setPen(m_textColour);
    m_painter->drawText(toDevice(rectMm), flags, text);
    m_painter->setPen(pen);
}

double PageCanvas::textWidthMm(const QString& text) const
{
    // The width in device units divided by units per mm: 236 units at 600 dpi is about 10 mm.
    return QFontMetricsF(m_font, m_device).horizontalAdvance(text) / unitsX();
}

double PageCanvas::textHeightMm() const
{
    return QFontMetricsF(m_font, m_device).height() / unitsY();
}

void PageCanvas::clipRect(const QRectF& rectMm)
{
    // ReplaceClip drops any earlier clip instead of intersecting with it.
    if (m_painter)
        m_painter->setClipRect(toDevice(rectMm), Qt::ReplaceClip);
}

void PageCanvas::clearClip()
{
    if (m_painter)
        m_painter->setClipping(false);
}

void PageCanvas::drawImage(const QRectF& rectMm, const QImage& image,
                           const QColor& transparentColour)
{
    if (!m_painter || image.isNull())
        return;
    if (!transparentColour.isValid()) {
        m_painter->drawImage(toDevice(rectMm), image);
        return;
    }
    // The conversion gives 32-bit pixels with alpha, which can be changed in place through
    // scanLine().
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    // Only the colour bits are compared, so a pixel of the key colour matches whatever its alpha.
    const QRgb key = transparentColour.rgb() & RGB_MASK;
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        // Matching pixels become fully transparent.
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    m_painter->drawImage(toDevice(rectMm), masked);
}
