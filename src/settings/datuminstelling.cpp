/*
 * Reads, writes and applies the stored document date format. uitTekst splits the stored text back
 * into its four parts and naarTekst joins them again. formatteer builds a date text from the
 * parts, using the month tables below.
 */
#include "datuminstelling.h"

#include <QStringList>

namespace {

// Abbreviations and full names, each looked up with QDate::month() - 1.
const char* const afkortingen[] = {"jan",  "febr", "mrt",  "apr", "mei", "juni",
                                   "juli", "aug",  "sept", "okt", "nov", "dec"};
const char* const namen[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                             "juli",    "augustus", "september", "oktober", "november", "december"};

} // namespace

Datuminstelling Datuminstelling::standaard(int jaar)
{
    return {QStringLiteral("1"), QStringLiteral("januari"), QString::number(jaar),
            QStringLiteral("-")};
}

Datuminstelling Datuminstelling::uitTekst(const QString& opgeslagen, int huidigJaar)
{
    if (opgeslagen.isEmpty())
        return standaard(huidigJaar);
    // The last character is dropped whatever it is. "01,jan,2024,.|" gives "01,jan,2024,." and so
    // the parts "01", "jan", "2024" and the separator ".".
    QString rest = opgeslagen.left(opgeslagen.size() - 1);
    QString delen[3];
    for (QString& deel : delen) {
        const qsizetype komma = rest.indexOf(QLatin1Char(','));
        // With fewer than three commas, the later parts and the separator are all empty.
        if (komma < 0) {
            deel = rest;
            rest.clear();
            continue;
        }
        deel = rest.left(komma);
        rest = rest.mid(komma + 1);
    }
    return {delen[0], delen[1], delen[2], rest};
}

QString Datuminstelling::naarTekst() const
{
    // The fixed default text replaces a format whose day part is empty.
    if (dag.isEmpty())
        return QStringLiteral("1,januari,2001,-|");
    return dag + QLatin1Char(',') + maand + QLatin1Char(',') + jaar + QLatin1Char(',') + scheiding +
           QLatin1Char('|');
}

QString Datuminstelling::formatteer(const QDate& datum) const
{
    const int d = datum.day();
    // Day 7 with day part "01" gives "07"; with "1" it stays "7". Any day part other than "1"
    // pads.
    const QString dagTekst = (d < 10 && dag != QLatin1String("1"))
                                 ? QStringLiteral("0") + QString::number(d)
                                 : QString::number(d);
    const int m = datum.month();
    QString maandTekst;
    if (maand == QLatin1String("1"))
        maandTekst = QString::number(m);
    else if (maand == QLatin1String("01"))
        maandTekst = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    else if (maand == QLatin1String("jan"))
        maandTekst = QString::fromLatin1(afkortingen[m - 1]);
    else if (maand == QLatin1String("januari"))
        maandTekst = QString::fromLatin1(namen[m - 1]);
    // A two-character year part turns 2005 into "05" through zero padding; any other length writes
    // the full year.
    const QString jaarTekst =
        jaar.size() == 2 ? QStringLiteral("%1").arg(datum.year() % 100, 2, 10, QLatin1Char('0'))
                         : QString::number(datum.year());
    return dagTekst + scheiding + maandTekst + scheiding + jaarTekst;
}
