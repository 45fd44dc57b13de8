#pragma once

#include <QString>
#include <QStringList>

// The printers the program can print to: the system's printers plus the program's own PDF
// output. The program keeps its own choice of default printer: Linux offers no system
// default that a program may change, so setDefaultPrinter() changes this process's choice.
class Printers {
public:
    // Name under which the PDF output appears among the printers.
    static QString pdfPrinterName();
    static bool isPdfPrinter(const QString& name);

    // The system's printers followed by the PDF output.
    static QStringList names();

    // The program's chosen default printer when one was set (and is still a printer),
    // otherwise the system default; "" when there is none.
    static QString defaultPrinterName();

    // Makes the printer with exactly this name the default. A name that is not a printer
    // leaves the default unchanged and returns false.
    static bool setDefaultPrinter(const QString& name);

    // Forgets the program's choice, so the system default applies again.
    static void resetDefaultPrinter();
};
