/*
 * Prints through PageCanvas to the PDF printer and reads the files back with PdfTools, so
 * positions, sizes, colours and fonts are checked by an independent reader rather than by the
 * canvas itself. The fixture's print helper prepares a target, opens a PrintJob, lets a lambda
 * draw on a canvas that is destroyed before finish, and returns the path. The tests cover text
 * across paper sizes and orientations, shapes, clipping and images probed in a rendered bitmap,
 * paper-name lookup, and the mapping of Windows font families to installed look-alikes.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include "fonts.h"
#include "pagecanvas.h"
#include "pdfoutput.h"
#include "pdftools.h"
#include "printers.h"
#include "printjob.h"

namespace {

using PdfTools::mmPerPoint;

class PageCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The preparation in PdfOutput is shared by all jobs, so clearing it before and after each
        // test keeps one test's target out of another.
        PdfOutput::clear();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { PdfOutput::clear(); }

    // Runs draw on a canvas of a PDF job into a fresh file and returns its path.
    QString print(const QString& name, const std::function<void(PageCanvas&)>& draw)
    {
        const QString target = dir.filePath(name);
        // false means replace rather than merge.
        PdfOutput::prepare(target, false);
        PrintJob job(Printers::pdfPrinterName(), name);
        {
            // The inner block destroys the canvas before finish, so all drawing is complete when
            // the job writes the file.
            PageCanvas canvas(job.printer());
            draw(canvas);
        }
        QString error;
        // A failed finish is reported but the path is still returned, since gtest's ASSERT macros
        // work only in void functions.
        EXPECT_TRUE(job.finish(&error)) << error.toStdString();
        return target;
    }

    QTemporaryDir dir;
};

TEST_F(PageCanvasTest, TextLandsAtItsMillimetrePositionInItsSize)
{
    struct Case {
        const char* paper;
        QPageLayout::Orientation orientation;
        double x, y;
        const char* family;
        double points;
        // The expected page size in points, for example 210 mm / (25.4/72) = 595.28 for the width
        // of A4.
        QSizeF pagePt;
        // A part of the embedded font's name that should appear after family mapping; for example
        // "Small Fonts" is expected to be embedded as DejaVuSans.
        const char* embeddedFont;
    };
    const QList<Case> cases = {
        {"A4", QPageLayout::Portrait, 20, 30, "Arial", 10, {595.28, 841.89}, "LiberationSans"},
        {"A5", QPageLayout::Landscape, 150.5, 100, "Tahoma", 14, {595.28, 419.53}, "DejaVuSans"},
        {"Letter", QPageLayout::Portrait, 100, 250, "Small Fonts", 7, {612, 792}, "DejaVuSans"},
        {"A3", QPageLayout::Landscape, 380, 5, "Arial", 24, {1190.55, 841.89}, "LiberationSans"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        // A distinct word and file for each case, so the page's single word identifies the case.
        const QString word = QString("Positie%1").arg(++n);
        double widthMm = 0, heightMm = 0;
        const QString pdf = print(QString("tekst%1.pdf").arg(n), [&](PageCanvas& canvas) {
            ASSERT_TRUE(canvas.setPaper(c.paper, c.orientation));
            ASSERT_TRUE(canvas.begin());
            canvas.setFont(c.family, c.points, true);
            canvas.textOut(c.x, c.y, word);
            // Measured while the canvas is alive and kept through the reference capture, for
            // comparison with the PDF.
            widthMm = canvas.textWidthMm(word);
            heightMm = canvas.textHeightMm();
        });

        const QSizeF page = PdfTools::pageSize(pdf, 1);
        EXPECT_NEAR(page.width(), c.pagePt.width(), 1);
        EXPECT_NEAR(page.height(), c.pagePt.height(), 1);
        const QList<PdfTools::Word> words = PdfTools::words(pdf, 1);
        ASSERT_EQ(words.size(), 1);
        const PdfTools::Word& w = words.first();
        EXPECT_EQ(w.text, word);
        // pdftotext reports points from the top-left, so multiplying by mmPerPoint gives
        // millimetres; 20 mm is about 56.7 pt. Comparing y with yMin means textOut's y is the top
        // of the word box.
        EXPECT_NEAR(w.xMin * mmPerPoint, c.x, 1);
        EXPECT_NEAR(w.yMin * mmPerPoint, c.y, 1);
        // The measured size agrees with what landed on paper, and with the point size: one
        // line of a sans font is about 1.15 times its size.
        EXPECT_NEAR((w.xMax - w.xMin) * mmPerPoint, widthMm, widthMm * 0.05);
        EXPECT_NEAR((w.yMax - w.yMin) * mmPerPoint, heightMm, heightMm * 0.1);
        // For 10 pt: 10 × 0.3528 = 3.53 mm, times 1.15 ≈ 4.06 mm, within ±0.53 mm.
        EXPECT_NEAR(heightMm, c.points * mmPerPoint * 1.15, c.points * mmPerPoint * 0.15);
        const QStringList fonts = PdfTools::fonts(pdf);
        // The page holds one word in one font, so exactly one embedded font is expected.
        ASSERT_EQ(fonts.size(), 1);
        EXPECT_TRUE(fonts.first().contains(c.embeddedFont)) << fonts.first().toStdString();
    }
}

TEST_F(PageCanvasTest, ShapesClippingAndImagesLandWhereTheyAreDrawn)
{
    // A 2×2 green image whose top-left pixel is magenta, the colour drawImage is told to treat as
    // transparent.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    image.setPixel(0, 0, qRgb(255, 0, 255)); // drawn transparent
    const QString pdf = print("vormen.pdf", [&](PageCanvas& canvas) {
        ASSERT_TRUE(canvas.setPaper("A4"));
        ASSERT_TRUE(canvas.begin());
        canvas.fillRect(QRectF(10, 10, 30, 20), Qt::blue);
        canvas.clipRect(QRectF(60, 0, 20, 297));
        // The fill spans 50..110 mm but the clip lets only 60..80 through; the probes at 70, 55
        // and 85 check this.
        canvas.fillRect(QRectF(50, 40, 60, 10), Qt::red); // only 60..80 shows
        canvas.clearClip();
        canvas.fillRect(QRectF(50, 60, 10, 10), Qt::red);
        // The probes treat this width as 2 mm: black on y=100, white 3 mm below it.
        canvas.setPen(Qt::black, 2);
        canvas.moveTo(10, 100);
        canvas.lineTo(100, 100);
        canvas.setPen(Qt::black, 1);
        canvas.setBrush(Qt::yellow);
        // Filled yellow and outlined with the 1-width black pen, so the left edge at x=120 probes
        // black.
        canvas.rectangle(QRectF(120, 50, 30, 30));
        // Stretched to 20×20 mm, each source pixel covers 10 mm; the transparent one covers
        // 120..130 × 10..20 and is probed at 125,15.
        canvas.drawImage(QRectF(120, 10, 20, 20), image, QColor(255, 0, 255));
        // A second page on other paper: positions still count from its own corner.
        ASSERT_TRUE(canvas.setPaper("A5", QPageLayout::Landscape));
        ASSERT_TRUE(canvas.newPage());
        // Covers 195..205 × 133..143 mm, near the lower right of the 210×148 mm page.
        canvas.fillRect(QRectF(195, 133, 10, 10), Qt::blue);
    });
    ASSERT_EQ(PdfTools::pageCount(pdf), 2);
    EXPECT_NEAR(PdfTools::pageSize(pdf, 2).width() * mmPerPoint, 210, 0.5);

    struct Probe {
        int page;
        int xMm, yMm;
        QColor colour;
    };
    const QColor white(Qt::white);
    const QList<Probe> probes = {
        {1, 25, 20, Qt::blue},    {1, 45, 20, white}, // filled rectangle and beside it
        {1, 70, 45, Qt::red},     {1, 55, 45, white},      {1, 85, 45, white}, // clipped fill
        {1, 55, 65, Qt::red},                              // clipping switched off again
        {1, 50, 100, Qt::black},  {1, 50, 103, white},     // 2 mm line
        {1, 135, 65, Qt::yellow}, {1, 120, 65, Qt::black}, // filled, outlined rectangle
        {1, 135, 25, Qt::green},  {1, 125, 15, white},     // image, its transparent pixel
        {2, 200, 138, Qt::blue},  {2, 190, 138, white},
    };
    // 50.8 dpi is exactly 2 pixels per millimetre (50.8 / 25.4), so a probe at xMm, yMm reads
    // pixel (2·xMm, 2·yMm).
    QImage pages[2] = {PdfTools::render(pdf, 1, 50.8), PdfTools::render(pdf, 2, 50.8)};
    ASSERT_FALSE(pages[0].isNull());
    ASSERT_FALSE(pages[1].isNull());
    for (const Probe& p : probes) {
        const QColor got = pages[p.page - 1].pixelColor(p.xMm * 2, p.yMm * 2);
        // Each channel may differ by up to 59 from the expected colour.
        const bool near = qAbs(got.red() - p.colour.red()) < 60 &&
                          qAbs(got.green() - p.colour.green()) < 60 &&
                          qAbs(got.blue() - p.colour.blue()) < 60;
        EXPECT_TRUE(near) << "page " << p.page << " at " << p.xMm << "," << p.yMm
                          << " mm: " << got.name().toStdString() << " instead of "
                          << p.colour.name().toStdString();
    }
}

TEST_F(PageCanvasTest, PaperNamesAndSizes)
{
    // Exactly these eight names, in this order.
    EXPECT_EQ(PageCanvas::paperNames(),
              QStringList({"A3", "A4", "A5", "A6", "B5", "C5", "Legal", "Letter"}));
    struct Case {
        const char* name;
        double widthMm, heightMm; // 0: unknown
    };
    // The lookup ignores case ("legal") and text after the name ("B5 176 mm x 250 mm"). "A7" and
    // the empty name give an invalid size.
    const QList<Case> cases = {
        {"A3", 297, 420},
        {"A6", 105, 148},
        {"B5      176 mm x 250 mm", 176, 250},
        {"C5", 162, 229},
        {"legal", 215.9, 355.6},
        {"Letter", 215.9, 279.4},
        {"A7", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPageSize size = PageCanvas::paperSize(c.name);
        // Valid exactly when a size is expected, so an unknown name stops here.
        ASSERT_EQ(size.isValid(), c.widthMm > 0);
        if (!size.isValid())
            continue;
        const QSizeF mm = size.size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), c.widthMm, 0.1);
        EXPECT_NEAR(mm.height(), c.heightMm, 0.1);
    }

    // The job is only a source of a printer; nothing is drawn or finished.
    PrintJob job(Printers::pdfPrinterName(), "papier");
    PageCanvas canvas(job.printer());
    ASSERT_TRUE(canvas.setPaper("A4", QPageLayout::Landscape));
    EXPECT_FALSE(canvas.setPaper("A7"));
    // "A7" is refused and the page stays A4 landscape, 297 mm wide.
    EXPECT_NEAR(canvas.pageSizeMm().width(), 297, 0.1); // the refused name changed nothing
    // Margins start at zero and return exactly what was set.
    EXPECT_EQ(canvas.unprintableMarginsMm(), QMarginsF());
    canvas.setUnprintableMarginsMm(QMarginsF(4, 5, 6, 7));
    EXPECT_EQ(canvas.unprintableMarginsMm(), QMarginsF(4, 5, 6, 7));
}

TEST(FontsTest, WindowsFamiliesMapToInstalledLookAlikes)
{
    struct Case {
        const char* family;
        const char* mapped;
    };
    // The match ignores case ("ARIAL"), and a family that is already installed maps to itself.
    const QList<Case> cases = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Small Fonts", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"DejaVu Serif", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(Fonts::mapFamily(c.family), c.mapped);
        // The font is really there, not a fallback.
        EXPECT_EQ(QFontInfo(Fonts::font(c.family, 10)).family(), c.mapped);
    }
}

} // namespace
