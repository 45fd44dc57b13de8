/*
 * Holds one process-wide PdfSettings behind a mutex, and every access locks it. take() reads and
 * resets in one locked step, so no prepare() can fall between the read and the reset.
 */
#include "pdfoutput.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& settingsMutex()
{
    static QMutex m;
    return m;
}

PdfSettings& current()
{
    static PdfSettings s;
    return s;
}

} // namespace

void PdfOutput::prepare(const QString& targetFile, bool merge)
{
    QMutexLocker lock(&settingsMutex());
    current().targetFile = targetFile;
    current().merge = merge;
}

PdfSettings PdfOutput::settings()
{
    QMutexLocker lock(&settingsMutex());
    return current();
}

void PdfOutput::clear()
{
    QMutexLocker lock(&settingsMutex());
    current() = PdfSettings();
}

PdfSettings PdfOutput::take()
{
    QMutexLocker lock(&settingsMutex());
    PdfSettings s = current();
    current() = PdfSettings();
    return s;
}
