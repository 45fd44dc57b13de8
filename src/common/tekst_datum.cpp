/*
 * Stateless helpers for database text, file names, paths and dates. Quote escaping and its reverse
 * are plain replacements. Toward the system format, naarSysteem cuts the stored date at fixed
 * positions and writes day, month and year into the format's places one after another. In the
 * other direction, drieDelen splits both the typed date and the format on one separator, and each
 * date part takes the role of the format field at the same position.
 */
#include "tekst_datum.h"

namespace tekst {

QString schone(const QString& tekst)
{
    QString s = tekst;
    s.replace(QLatin1Char('"'), QStringLiteral("#@"));
    return s;
}

QString herstelde(const QString& tekst)
{
    QString s = tekst;
    s.replace(QStringLiteral("#@"), QStringLiteral("\""));
    return s;
}

namespace {

// Trim as the original did: every character up to and including the space counts as
// blank (spaces and control characters).
QString trimBlank(const QString& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin);
}

} // namespace

QString windowsnaam(const QString& tekst)
{
    static const QString verboden = QStringLiteral("\\/:*?\"<>|#");
    QString s;
    s.reserve(tekst.size());
    for (QChar c : tekst)
        if (!verboden.contains(c))
            s.append(c);
    return trimBlank(s);
}

QString geschoonde(const QString& pad)
{
    QString s = pad;
    // Each pass drops one slash of the first pair found, so "a///b" becomes "a//b" and then "a/b".
    for (qsizetype i = s.indexOf(QStringLiteral("//")); i >= 0; i = s.indexOf(QStringLiteral("//")))
        s.remove(i, 1);
    // The loop ends as soon as the first pair found sits at position 0, so a text that starts with
    // two backslashes is returned unchanged, later pairs included.
    for (qsizetype i = s.indexOf(QStringLiteral("\\\\")); i > 0;
         i = s.indexOf(QStringLiteral("\\\\")))
        s.remove(i, 1);
    return s;
}

namespace {

bool replaceFirst(QString& in, const QString& place, const QString& value)
{
    const qsizetype i = in.indexOf(place);
    if (i < 0)
        return false;
    // Only the first occurrence is replaced; callers ignore the result, so a format lacking the
    // place stays as it was.
    in.replace(i, place.size(), value);
    return true;
}

// Fills the day or month place of the format. `dubbel` is "dd"/"MM", `enkel` "d"/"M".
void vulPlaats(QString& f, QString waarde, const QString& dubbel, const QString& enkel, bool vol)
{
    // Example: value "5" with a format holding "dd" writes "05"; value "05" with a format holding
    // only "d" writes "5" when vol is false and "05" when vol is true.
    if (f.contains(dubbel)) {
        if (waarde.size() == 1)
            waarde.prepend(QLatin1Char('0'));
        replaceFirst(f, dubbel, waarde);
        return;
    }
    if (!vol && waarde.size() > 1 && waarde.startsWith(QLatin1Char('0')))
        waarde.remove(0, 1);
    replaceFirst(f, enkel, waarde);
}

QString naarSysteem(const QString& opgeslagen, const QString& formaat, bool vol)
{
    const QString in = opgeslagen.trimmed();
    // Day, month and year are taken from fixed positions 0, 3 and 6 without checking the
    // separators; "05-03-24" gives year "24", which a "yyyy" place turns into "2024" and a "yy"
    // place keeps.
    if (in.size() < 8)
        return {};
    const QString d = in.mid(0, 2);
    const QString m = in.mid(3, 2);
    QString y = in.mid(6, 4);
    QString f = formaat;
    vulPlaats(f, d, QStringLiteral("dd"), QStringLiteral("d"), vol);
    vulPlaats(f, m, QStringLiteral("MM"), QStringLiteral("M"), vol);
    if (f.contains(QStringLiteral("yyyy"))) {
        if (y.size() == 2)
            y.prepend(QStringLiteral("20"));
        replaceFirst(f, QStringLiteral("yyyy"), y);
    } else {
        if (y.size() == 4)
            y = y.right(2);
        replaceFirst(f, QStringLiteral("yy"), y);
    }
    return f;
}

// Splits at the first and second separator: before, between, rest; each trimmed.
QStringList drieDelen(const QString& s, QChar sep)
{
    const qsizetype a = s.indexOf(sep);
    if (a < 0)
        return {};
    const qsizetype b = s.indexOf(sep, a + 1);
    if (b < 0)
        return {};
    return {s.left(a).trimmed(), s.mid(a + 1, b - a - 1).trimmed(), s.mid(b + 1).trimmed()};
}

} // namespace

QString converteer_naar_systemdatum(const QString& opgeslagen, const QString& formaat)
{
    return naarSysteem(opgeslagen, formaat, false);
}

QString converteer_vol_naar_systemdatum(const QString& opgeslagen, const QString& formaat)
{
    return naarSysteem(opgeslagen, formaat, true);
}

QString convert_naar_pellastodatum(const QString& systeemdatum, const QString& formaat)
{
    const QChar sep = formaat.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('/');
    const QStringList delen = drieDelen(systeemdatum, sep);
    const QStringList velden = drieDelen(formaat, sep);
    if (delen.size() != 3 || velden.size() != 3)
        return {};
    QString dag, maand, jaar;
    for (int i = 0; i < 3; ++i) {
        // Example: "3/12/24" with format "M/d/yy" gives month "3", day "12" and year "24", and so
        // "12-03-2024"; any field not starting with d or M is taken as the year.
        const QChar eerste = velden[i].isEmpty() ? QChar() : velden[i].at(0);
        if (eerste == QLatin1Char('d'))
            dag = delen[i];
        else if (eerste == QLatin1Char('M'))
            maand = delen[i];
        else
            jaar = delen[i];
    }
    if (dag.isEmpty() || maand.isEmpty() || jaar.isEmpty())
        return {};
    if (dag.size() == 1)
        dag.prepend(QLatin1Char('0'));
    if (maand.size() == 1)
        maand.prepend(QLatin1Char('0'));
    if (jaar.size() == 2)
        jaar.prepend(QStringLiteral("20"));
    return dag + QLatin1Char('-') + maand + QLatin1Char('-') + jaar;
}

bool datumformaat_toegestaan(const QString& formaat)
{
    int d = 0, m = 0, y = 0;
    for (QChar c : formaat) {
        switch (c.unicode()) {
        case ' ':
        case '-':
        case '/':
            break;
        case 'd':
            ++d;
            break;
        case 'M':
            ++m;
            break;
        case 'y':
            ++y;
            break;
        default:
            return false;
        }
    }
    return d <= 2 && m <= 2 && (y == 0 || y == 2 || y == 4);
}

} // namespace tekst
