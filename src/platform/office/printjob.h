#pragma once

#include <QString>
#include <memory>

#include "pdfsettings.h"

class QPrinter;
class QTemporaryFile;

// One print job: a QPrinter set up for the named printer, and what happens to the pages
// when the job is finished. For the PDF printer the pages are drawn into a temporary PDF
// and finish() writes them to the target prepared with PdfOutput (taken when the job
// starts), replacing it or appending to it. A job that is not finished leaves no trace.
class PrintJob {
public:
    // printerName "" means the default printer (Printers::defaultPrinterName()).
    PrintJob(const QString& printerName, const QString& title);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The device to paint the pages on; end the painter before finish().
    QPrinter* printer() const;
    QString printerName() const;
    QString title() const;
    bool isPdf() const;
    // The PDF settings this job took from PdfOutput (not prepared for other printers).
    PdfSettings pdfSettings() const;

    // Completes the job. For the PDF printer the pages go to the prepared target. False
    // with a Dutch message in *error when the job could not be completed; a PDF target
    // that existed is then left as it was.
    bool finish(QString* error = nullptr);

private:
    QString m_printerName;
    QString m_title;
    bool m_pdf = false;
    bool m_finished = false;
    QString m_setupError;
    PdfSettings m_settings;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QTemporaryFile> m_spool;
};
