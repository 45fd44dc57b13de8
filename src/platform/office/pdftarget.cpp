/*
 * Writes a finished PDF into its target file, either replacing it whole or merging with the pages
 * already there. write() chooses between the two. Without merge, or when the target is missing or
 * empty, the bytes go straight to saveWhole(). Otherwise write() reads the existing file, has
 * appendPages() join both documents in memory with qpdf, and saves the result through saveWhole().
 * Each failure returns false and, when error is not null, a message naming the target with native
 * separators.
 */
#include "pdftarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// This code uses std::shared_ptr only, never qpdf's old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

// Every error path goes through here, so callers may pass a null error pointer.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// QSaveFile writes to a temporary file that only commit() moves over targetFile, so a failure
// before commit leaves the old target as it was.
bool saveWhole(const QString& targetFile, const QByteArray& bytes, QString* error)
{
    QSaveFile file(targetFile);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QString("Het PDF-bestand \"%1\" kan niet worden opgeslagen: %2")
                            .arg(shown(targetFile), file.errorString()));
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        // The reason is kept before cancelWriting() so the message reports the write failure
        // itself.
        const QString reason = file.errorString();
        file.cancelWriting();
        setError(error, QString("Het PDF-bestand \"%1\" kan niet worden opgeslagen: %2")
                            .arg(shown(targetFile), reason));
        return false;
    }
    if (!file.commit()) {
        setError(error, QString("Het PDF-bestand \"%1\" kan niet worden opgeslagen: %2")
                            .arg(shown(targetFile), file.errorString()));
        return false;
    }
    return true;
}

} // namespace

bool PdfTarget::appendPages(const QByteArray& base, const QByteArray& appended, QByteArray* result,
                            QString* error)
{
    try {
        QPDF baseDoc;
        // Warnings are not printed; only thrown errors make the merge fail.
        baseDoc.setSuppressWarnings(true);
        // The description only labels qpdf's messages about this input. An unreadable PDF throws,
        // and the handler below catches it.
        baseDoc.processMemoryFile("bestaand PDF-bestand", base.constData(),
                                  static_cast<size_t>(base.size()));
        // Pages copied from appendedDoc keep reading their streams from it until the
        // writer has run, so it lives as long as baseDoc's writer.
        QPDF appendedDoc;
        appendedDoc.setSuppressWarnings(true);
        appendedDoc.processMemoryFile("nieuwe pagina's", appended.constData(),
                                      static_cast<size_t>(appended.size()));

        QPDFPageDocumentHelper pages(baseDoc);
        // addPage with false appends at the end, so the new pages follow the existing ones in
        // their own order.
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(appendedDoc).getAllPages())
            pages.addPage(page, false);

        // The writer serializes baseDoc, which now holds both page sets, into memory. Nothing
        // touches the disk until saveWhole().
        QPDFWriter writer(baseDoc);
        writer.setOutputMemory();
        writer.write();
        // The bytes are copied into result while buffer, the writer and both documents are still
        // alive.
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        *result = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                             static_cast<qsizetype>(buffer->getSize()));
        return true;
    } catch (const std::exception& e) {
        // qpdf reports parse and write failures as exceptions; their text becomes the caller's
        // reason.
        setError(error, QString::fromLocal8Bit(e.what()));
        return false;
    }
}

bool PdfTarget::write(const QString& targetFile, const QByteArray& pdf, bool merge, QString* error)
{
    const QFileInfo info(targetFile);
    // A folder at the target path is rejected before any reading or writing.
    if (info.isDir()) {
        setError(error, QString("Het PDF-bestand \"%1\" kan niet worden opgeslagen: dat is "
                                "een map.")
                            .arg(shown(targetFile)));
        return false;
    }
    // An empty file holds no pages to keep (a leftover of an interrupted run).
    if (!merge || !info.exists() || info.size() == 0)
        return saveWhole(targetFile, pdf, error);

    QFile existing(targetFile);
    if (!existing.open(QIODevice::ReadOnly)) {
        setError(error, QString("Het bestaande PDF-bestand \"%1\" kan niet worden gelezen: %2")
                            .arg(shown(targetFile), existing.errorString()));
        return false;
    }
    // The whole existing PDF is read into memory because appendPages() works on byte arrays. The
    // file is closed before saveWhole() replaces it.
    const QByteArray base = existing.readAll();
    existing.close();

    QByteArray merged;
    QString reason;
    // The merge failure goes to a local reason so the final message can name the target first; the
    // target is not written in that case.
    if (!appendPages(base, pdf, &merged, &reason)) {
        setError(error, QString("De pagina's kunnen niet aan het PDF-bestand \"%1\" worden "
                                "toegevoegd: %2")
                            .arg(shown(targetFile), reason));
        return false;
    }
    return saveWhole(targetFile, merged, error);
}
