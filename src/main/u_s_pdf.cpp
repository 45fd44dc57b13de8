// Default printer and PDF output. The PDF output is the program's own; initpdf prepares its
// next job and records the settings in a file the way the print runs report them.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "pdfoutput.h"
#include "printers.h"
#include "profilefile.h"
#include "u_s.h"

QString Tf_s::GetDefaultPrinter()
{
    return Printers::defaultPrinterName();
}

void Tf_s::SetDefaultPrinter(const QString& naam)
{
    Printers::setDefaultPrinter(naam);
}

bool Tf_s::initpdf(const QString& bestand)
{
    PdfOutput::prepare(bestand, true);
    QString map = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QDir().mkpath(map);
    pdf_ini = QDir(map).filePath(
        QStringLiteral("pellasto-pdf-%1.ini").arg(QCoreApplication::applicationPid()));
    ProfileFile instellingen(pdf_ini);
    instellingen.eraseSection(QStringLiteral("PDF printer"));
    for (const auto& [naam, waarde] : PdfOutput::settings().entries())
        if (!instellingen.writeString(QStringLiteral("PDF printer"), naam, waarde))
            return false;
    return true;
}
