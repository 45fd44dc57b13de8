/*
 * Sets up one print job and completes it in finish(). The constructor resolves the printer name
 * and, for the PDF printer, takes the PDF settings. It points a QPrinter either at the real
 * printer or at a temporary spool PDF. Setup problems are stored, not reported, so painting works
 * either way. finish() runs its checks once: it reports a stored problem or a printer error, and
 * for the PDF printer it reads the spool and hands it to PdfTarget::write().
 */
#include "printjob.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "pdfoutput.h"
#include "pdftarget.h"
#include "printers.h"

PrintJob::PrintJob(const QString& printerName, const QString& title)
    : m_printerName(printerName.isEmpty() ? Printers::defaultPrinterName() : printerName),
      m_title(title)
{
    // info stays null for the PDF printer, for an empty name and for a missing printer; a null
    // info selects the spool branch below.
    QPrinterInfo info;
    if (m_printerName.isEmpty()) {
        m_setupError =
            QString("Er is geen printer ingesteld; \"%1\" is niet afgedrukt.").arg(title);
    } else if (Printers::isPdfPrinter(m_printerName)) {
        m_pdf = true;
        m_settings = PdfOutput::take();
    } else {
        info = QPrinterInfo::printerInfo(m_printerName);
        if (info.isNull())
            m_setupError = QString("De printer \"%1\" bestaat niet; \"%2\" is niet afgedrukt.")
                               .arg(m_printerName, title);
    }

    if (!info.isNull()) {
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        // The PDF printer, or a printer that is not there: the pages are drawn into a
        // temporary PDF, so painting works the same either way.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_spool =
            std::make_unique<QTemporaryFile>(QDir::tempPath() + "/pellasto-afdruk-XXXXXX.pdf");
        // Opening creates the file and reserves its name. Closing it lets QPrinter write to it by
        // name, and the file stays on disk until m_spool is destroyed.
        if (m_spool->open())
            m_spool->close();
        else if (m_setupError.isEmpty())
            m_setupError = QString("Er kan geen tijdelijk bestand voor \"%1\" worden gemaakt: %2")
                               .arg(title, m_spool->errorString());
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_spool->fileName());
    }
    m_printer->setDocName(title);
    m_printer->setCreator(QStringLiteral("Pellasto"));
    // Full-page mode puts the paint origin at the paper's corner rather than at the printable
    // area.
    m_printer->setFullPage(true);
}

PrintJob::~PrintJob() = default;

QPrinter* PrintJob::printer() const
{
    return m_printer.get();
}

QString PrintJob::printerName() const
{
    return m_printerName;
}

QString PrintJob::title() const
{
    return m_title;
}

bool PrintJob::isPdf() const
{
    return m_pdf;
}

PdfSettings PrintJob::pdfSettings() const
{
    return m_settings;
}

bool PrintJob::finish(QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (m_finished)
        return fail(QString("De afdruk \"%1\" is al afgesloten.").arg(m_title));
    // Pages still being drawn: this returns without marking the job finished, so finish() can be
    // called again after the painter ends.
    if (m_printer->paintingActive())
        return fail(QString("De afdruk \"%1\" wordt nog getekend.").arg(m_title));
    // Set before the remaining checks, so a job that fails from here on cannot be finished a
    // second time.
    m_finished = true;
    if (!m_setupError.isEmpty())
        return fail(m_setupError);
    if (m_printer->printerState() == QPrinter::Error)
        return fail(
            QString("Het afdrukken van \"%1\" op \"%2\" is mislukt.").arg(m_title, m_printerName));
    // For a real printer the pages already went to the device.
    if (!m_pdf)
        return true;

    if (!m_settings.isPrepared())
        return fail(QString("Er is geen PDF-bestand opgegeven voor \"%1\".").arg(m_title));
    QFile spool(m_spool->fileName());
    if (!spool.open(QIODevice::ReadOnly))
        return fail(QString("De afdruk \"%1\" kan niet worden gelezen: %2")
                        .arg(m_title, spool.errorString()));
    const QByteArray pdf = spool.readAll();
    // An empty spool means no pages were drawn, so the target is left alone.
    if (pdf.isEmpty())
        return fail(QString("De afdruk \"%1\" heeft geen pagina's; \"%2\" is niet gewijzigd.")
                        .arg(m_title, QDir::toNativeSeparators(m_settings.targetFile)));
    // write() fills error itself, so its message passes through unchanged.
    return PdfTarget::write(m_settings.targetFile, pdf, m_settings.merge, error);
}
