#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The system's regional settings as the program uses them: short date format, number
// separators and time format. A system with no locale configured (C/POSIX) counts as Dutch
// (nl_NL, short dates "dd-MM-yyyy"), the program's own language. Tests can set the locale and
// the short date format.
class SystemLocale {
public:
    static QLocale locale();
    // The locale's short date format in QLocale notation ("dd-MM-yyyy", "M/d/yy").
    static QString shortDateFormat();
    static QChar decimalSeparator();
    static QChar groupSeparator();
    // The locale's long time format without a time-zone part ("HH:mm:ss").
    static QString longTimeFormat();

    // For tests: replace the system locale (a C locale still counts as Dutch) or only the
    // short date format; reset() goes back to the system's settings.
    static void setLocale(const QLocale& locale);
    static void setShortDateFormat(const QString& format);
    static void reset();
};
