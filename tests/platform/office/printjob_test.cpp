/*
 * Tests PrintJob, PdfOutput and Printers together. PdfOutput::prepare names a target file and a
 * merge mode for the next job to the PDF printer, the job takes that preparation over, and finish
 * writes, appends or reports a failure. The fixture clears the preparation and resets the default
 * printer before and after each test. The cases cover pages appended across merged jobs,
 * replacement without merge, a preparation serving one job, failed writes that must leave the
 * target and its folder untouched, the settings entries, an unknown printer, and the default
 * printer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <unistd.h>

#include "pagecanvas.h"
#include "pdfoutput.h"
#include "pdftools.h"
#include "printers.h"
#include "printjob.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // An unopenable file gives an empty array, so "no file before" compares equal to "no file
    // after".
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT here returns only from writeAll, not from the test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One job to the PDF printer with one A4 page carrying `text`; nothing is painted when
// paint is false.
bool printPage(const QString& text, QString* error, bool paint = true)
{
    PrintJob job(Printers::pdfPrinterName(), "blad " + text);
    if (paint) {
        PageCanvas canvas(job.printer());
        canvas.setPaper("A4");
        // A failed begin returns without calling finish, so *error is left as it was.
        if (!canvas.begin())
            return false;
        canvas.textOut(20, 20, text);
        canvas.end();
    }
    return job.finish(error);
}

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PdfOutput::clear();
        Printers::resetDefaultPrinter();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        PdfOutput::clear();
        Printers::resetDefaultPrinter();
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(PrintJobTest, MergingJobsAppendTheirPagesToOneFile)
{
    const QString target = path("planning.pdf");
    const QStringList sheets = {"EERSTEBLAD", "TWEEDEBLAD", "DERDEBLAD"};
    // Each sheet needs its own preparation because a job uses one up; merge true appends, so the
    // pages come out in print order.
    for (const QString& sheet : sheets) {
        PdfOutput::prepare(target, true);
        QString error;
        ASSERT_TRUE(printPage(sheet, &error)) << error.toStdString();
    }
    ASSERT_EQ(PdfTools::pageCount(target), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString text = PdfTools::pageText(target, page);
        // Page n holds only the nth sheet's word.
        for (int i = 0; i < sheets.size(); ++i)
            EXPECT_EQ(text.contains(sheets[i]), i == page - 1)
                << "page " << page << ": " << text.toStdString();
    }
}

TEST_F(PrintJobTest, WithoutMergeTheTargetIsReplaced)
{
    const QString target = path("termijnen.pdf");
    QString error;
    PdfOutput::prepare(target, true);
    ASSERT_TRUE(printPage("OUDEBLAD", &error)) << error.toStdString();
    // Without merge the second job overwrites, leaving only the new page.
    PdfOutput::prepare(target, false);
    ASSERT_TRUE(printPage("NIEUWBLAD", &error)) << error.toStdString();

    EXPECT_EQ(PdfTools::pageCount(target), 1);
    const QString text = PdfTools::pageText(target, 1);
    EXPECT_TRUE(text.contains("NIEUWBLAD"));
    EXPECT_FALSE(text.contains("OUDEBLAD"));
}

TEST_F(PrintJobTest, APreparationServesOneJob)
{
    const QString target = path("staat.pdf");
    PdfOutput::prepare(target, true);
    {
        PrintJob job(Printers::pdfPrinterName(), "staat");
        // Creating the job consumes the preparation, while the job keeps the target in its own
        // settings.
        EXPECT_FALSE(PdfOutput::settings().isPrepared());
        EXPECT_EQ(job.pdfSettings().targetFile, target);
        PageCanvas canvas(job.printer());
        ASSERT_TRUE(canvas.begin());
        canvas.textOut(10, 10, "STAAT");
        canvas.end();
        ASSERT_TRUE(job.finish());
    }
    // The first result is kept to show that the failing second job leaves the file alone.
    const QByteArray written = readAll(target);

    // A second job without a new preparation has no target: it fails and writes nothing.
    QString error;
    EXPECT_FALSE(printPage("ZONDERDOEL", &error));
    EXPECT_TRUE(error.contains("geen PDF-bestand")) << error.toStdString();
    EXPECT_EQ(readAll(target), written);
}

TEST_F(PrintJobTest, AFailedWriteKeepsTheOldTargetAndReports)
{
    struct Case {
        const char* name;
        QString target;      // relative to the test folder
        QByteArray existing; // "pdf": a valid one-page PDF; empty: none; else these bytes
        bool merge;
        bool paint;
        bool needsPermissions; // the fault only shows for a user without root's rights
    };
    const QList<Case> cases = {
        {"missing folder", "ontbreekt/uit.pdf", "", false, true, false},
        {"target is a folder", "map.pdf", "", false, true, false},
        {"existing file is no PDF", "kapot.pdf", "geen pdf", true, true, false},
        {"nothing printed", "leeg.pdf", "pdf", true, false, false},
        {"read-only folder, replace", "alleenlezen1/uit.pdf", "pdf", false, true, true},
        {"read-only folder, merge", "alleenlezen2/uit.pdf", "pdf", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skipped for root, whose writes succeed in read-only folders.
        if (c.needsPermissions && geteuid() == 0)
            continue; // root writes into read-only folders
        const QString target = path(c.target);
        const QString folder = QFileInfo(target).absolutePath();
        if (c.target == QString("map.pdf")) {
            // A folder at the target path makes writing the file fail.
            ASSERT_TRUE(QDir().mkpath(target));
        }
        if (!c.existing.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(folder));
            if (c.existing == "pdf") {
                // A real one-page PDF, printed with replace, gives the merge cases a valid file to
                // append to.
                PdfOutput::prepare(target, false);
                ASSERT_TRUE(printPage("BESTAAND", nullptr));
            } else {
                writeAll(target, c.existing);
            }
        }
        const QByteArray before = readAll(target);
        // The listing, hidden entries included, is compared afterwards so that any leftover
        // temporary file shows up.
        const QStringList entriesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
        if (c.needsPermissions)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);

        PdfOutput::prepare(target, c.merge);
        QString error;
        EXPECT_FALSE(printPage("NIEUW", &error, c.paint));
        EXPECT_FALSE(error.isEmpty());
        // The error names the target in native separators.
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target))) << error.toStdString();

        if (c.needsPermissions)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(readAll(target), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
    }
}

TEST_F(PrintJobTest, SettingsReportTheEightEntries)
{
    const QString target = path("uit.pdf");
    for (bool merge : {true, false}) {
        SCOPED_TRACE(merge ? "merge" : "replace");
        PdfOutput::prepare(target, merge);
        // Name/value pairs in this order; "mergefile" repeats the target when merging and is empty
        // otherwise.
        const QList<QPair<QString, QString>> expected = {
            {"Output", target},
            {"Showsettings", "never"},
            {"ShowPDF", "no"},
            {"ShowProgress", "yes"},
            {"ShowProgressFinished", "yes"},
            {"SuppressErrors", "no"},
            {"ConfirmOverwrite", "no"},
            {"mergefile", merge ? target : QString()},
        };
        EXPECT_EQ(PdfOutput::settings().entries(), expected);
    }
    PdfOutput::clear();
    // After clear nothing is prepared.
    EXPECT_FALSE(PdfOutput::settings().isPrepared());
}

TEST_F(PrintJobTest, AJobToAPrinterThatIsNotThereFails)
{
    // For an unknown printer the job is not a PDF job and drawing still works; only finish fails,
    // naming the printer.
    PrintJob job("Bestaat Niet", "brief");
    EXPECT_FALSE(job.isPdf());
    PageCanvas canvas(job.printer());
    ASSERT_TRUE(canvas.begin()); // drawing is harmless
    canvas.textOut(10, 10, "x");
    canvas.end();
    QString error;
    EXPECT_FALSE(job.finish(&error));
    EXPECT_TRUE(error.contains("Bestaat Niet")) << error.toStdString();
}

TEST_F(PrintJobTest, TheDefaultPrinterRoundTrips)
{
    const QString pdf = Printers::pdfPrinterName();
    EXPECT_EQ(pdf, "Pellasto PDF");
    EXPECT_TRUE(Printers::names().contains(pdf));
    // Until something is set, the default is the system's default printer.
    EXPECT_EQ(Printers::defaultPrinterName(), QPrinterInfo::defaultPrinterName());

    ASSERT_TRUE(Printers::setDefaultPrinter(pdf));
    EXPECT_EQ(Printers::defaultPrinterName(), pdf);
    // A job for "the default printer" now goes to the PDF output.
    EXPECT_TRUE(PrintJob("", "memo").isPdf());

    // Names that are not printers change nothing (the match is exact).
    for (const QString& name : {QString("Bestaat Niet"), QString(), pdf.toLower()})
        EXPECT_FALSE(Printers::setDefaultPrinter(name)) << name.toStdString();
    EXPECT_EQ(Printers::defaultPrinterName(), pdf);

    Printers::resetDefaultPrinter();
    // Reset returns to the system's default printer.
    EXPECT_EQ(Printers::defaultPrinterName(), QPrinterInfo::defaultPrinterName());
}

} // namespace
