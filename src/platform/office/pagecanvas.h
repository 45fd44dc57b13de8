#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QImage;
class QPagedPaintDevice;
class QPainter;

// Draws pages in millimetres on a paged device (a QPrinter of a PrintJob, or a QPdfWriter).
// Positions are measured from the top-left corner of the paper. The painter is not scaled:
// millimetres are converted to device units, so fonts keep their point sizes.
class PageCanvas {
public:
    explicit PageCanvas(QPagedPaintDevice* device);
    ~PageCanvas(); // ends the painting when still active
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    // The paper names in list order: A3, A4, A5, A6, B5, C5, Legal, Letter.
    static QStringList paperNames();
    // The size for a paper name (only the first word counts, without regard to case:
    // "B5      176 mm x 250 mm" is B5); an invalid QPageSize for an unknown name.
    static QPageSize paperSize(const QString& name);

    // Sets paper and orientation: before begin(), or while painting for the pages after
    // the next newPage(). False for an unknown name or a size the device refuses.
    bool setPaper(const QString& name,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait);
    // Paper size in mm in the current orientation.
    QSizeF pageSizeMm() const;

    // The borders the printer cannot print on, in mm: the printer's own margins, 0 for PDF
    // output and other devices, unless set here.
    QMarginsF unprintableMarginsMm() const;
    void setUnprintableMarginsMm(const QMarginsF& margins);

    bool begin();
    bool end();
    bool isActive() const;
    bool newPage();
    // The painter while active (device units, origin at the paper's corner).
    QPainter* painter() const;

    void setFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);
    QFont font() const;
    void setTextColor(const QColor& colour);
    // widthMm 0: the thinnest line the device draws.
    void setPen(const QColor& colour, double widthMm = 0, Qt::PenStyle style = Qt::SolidLine);
    // The fill of rectangle(); an invalid colour draws rectangles hollow.
    void setBrush(const QColor& colour);

    void moveTo(double xMm, double yMm);
    void lineTo(double xMm, double yMm);
    // Outline with the pen, filled with the brush.
    void rectangle(const QRectF& rectMm);
    void fillRect(const QRectF& rectMm, const QColor& colour);
    // Text with its top-left corner at the position (like the cell origin of a text line).
    void textOut(double xMm, double yMm, const QString& text);
    // Text laid out in a rectangle with Qt alignment and wrap flags.
    void textRect(const QRectF& rectMm, const QString& text,
                  int flags = Qt::AlignLeft | Qt::AlignTop);
    double textWidthMm(const QString& text) const;
    // Height of a text line in the current font (ascent plus descent).
    double textHeightMm() const;

    // Everything drawn afterwards is cut off at the rectangle, until clearClip().
    void clipRect(const QRectF& rectMm);
    void clearClip();

    // The image stretched into the rectangle; pixels of transparentColour (when valid) are
    // left out.
    void drawImage(const QRectF& rectMm, const QImage& image,
                   const QColor& transparentColour = QColor());

private:
    double unitsX() const;
    double unitsY() const;
    QPointF toDevice(double xMm, double yMm) const;
    QRectF toDevice(const QRectF& rectMm) const;
    void placeOrigin();

    QPagedPaintDevice* m_device;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    QColor m_textColour = Qt::black;
    QColor m_penColour = Qt::black;
    double m_penWidthMm = 0;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    QColor m_brushColour;
    QPointF m_positionMm;
    std::optional<QMarginsF> m_margins;
};
