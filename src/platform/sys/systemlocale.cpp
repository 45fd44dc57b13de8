/*
 * Answers regional-setting questions from QLocale::system(), or from a locale set with
 * setLocale(), and replaces a C locale with Dutch (Netherlands). The short date format can be
 * overridden on its own. Both overrides live in namespace-level optionals that every call shares,
 * and reset() clears them.
 */
#include "systemlocale.h"

#include <optional>

namespace {

std::optional<QLocale> localeOverride;
std::optional<QString> shortDateOverride;

QLocale base()
{
    return localeOverride ? *localeOverride : QLocale::system();
}

bool isUnconfigured(const QLocale& l)
{
    return l.language() == QLocale::C;
}

// Removes the time-zone fields ("t") of a QLocale time format, leaving quoted text alone.
QString withoutTimeZone(const QString& format)
{
    QString out;
    bool quoted = false;
    // A quote flips the quoted state before the test, so a 't' between quotes is kept; "HH:mm:ss
    // t" becomes "HH:mm:ss " and then "HH:mm:ss" after trimming.
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out.append(c);
    }
    return out.trimmed();
}

} // namespace

QLocale SystemLocale::locale()
{
    const QLocale l = base();
    return isUnconfigured(l) ? QLocale(QLocale::Dutch, QLocale::Netherlands) : l;
}

QString SystemLocale::shortDateFormat()
{
    if (shortDateOverride)
        return *shortDateOverride;
    // This checks base() and not locale(), because locale() has already turned a C locale into
    // nl_NL; an unconfigured system therefore gets this fixed pattern rather than what QLocale
    // reports for nl_NL.
    if (isUnconfigured(base()))
        return QStringLiteral("dd-MM-yyyy");
    return locale().dateFormat(QLocale::ShortFormat);
}

QChar SystemLocale::decimalSeparator()
{
    const QString s = locale().decimalPoint();
    return s.isEmpty() ? QLatin1Char('.') : s.at(0);
}

QChar SystemLocale::groupSeparator()
{
    const QString s = locale().groupSeparator();
    return s.isEmpty() ? QChar() : s.at(0);
}

QString SystemLocale::longTimeFormat()
{
    return withoutTimeZone(locale().timeFormat(QLocale::LongFormat));
}

void SystemLocale::setLocale(const QLocale& locale)
{
    localeOverride = locale;
}

void SystemLocale::setShortDateFormat(const QString& format)
{
    shortDateOverride = format;
}

void SystemLocale::reset()
{
    localeOverride.reset();
    shortDateOverride.reset();
}
