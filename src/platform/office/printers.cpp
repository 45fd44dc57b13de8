/*
 * Lists the system's printers plus the built-in PDF printer, and keeps a process-wide choice of
 * default printer. The choice is a mutex-guarded static string. An empty choice, or one no longer
 * among names(), falls back to the system default.
 */
#include "printers.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPrinterInfo>

namespace {

QMutex& choiceMutex()
{
    static QMutex m;
    return m;
}

QString& chosenDefault()
{
    static QString name;
    return name;
}

} // namespace

QString Printers::pdfPrinterName()
{
    return QStringLiteral("Pellasto PDF");
}

bool Printers::isPdfPrinter(const QString& name)
{
    return name == pdfPrinterName();
}

QStringList Printers::names()
{
    QStringList list = QPrinterInfo::availablePrinterNames();
    // removeAll before append keeps the PDF printer listed once and last, even if the system
    // reports a printer with that name.
    list.removeAll(pdfPrinterName());
    list.append(pdfPrinterName());
    return list;
}

QString Printers::defaultPrinterName()
{
    QString chosen;
    {
        QMutexLocker lock(&choiceMutex());
        // The choice is copied under the lock, and the lock is released before names() queries the
        // system.
        chosen = chosenDefault();
    }
    if (!chosen.isEmpty() && names().contains(chosen))
        return chosen;
    return QPrinterInfo::defaultPrinterName();
}

bool Printers::setDefaultPrinter(const QString& name)
{
    if (name.isEmpty() || !names().contains(name))
        return false;
    QMutexLocker lock(&choiceMutex());
    chosenDefault() = name;
    return true;
}

void Printers::resetDefaultPrinter()
{
    QMutexLocker lock(&choiceMutex());
    chosenDefault().clear();
}
