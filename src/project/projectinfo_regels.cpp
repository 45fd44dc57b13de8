/*
 * Widget-free rules of the project information screen, working on paths, strings and a GridModel.
 * basismap derives a project's base folder from its database path. hoofdletters_az and
 * passende_plaatsen do a substring match that ignores case for a to z only. extra_vullen,
 * extra_regels and laagste_inschrijver_zetten move bookmark name/value pairs between stored text
 * lines and columns 0 and 1 of the extra grid. All three leave row 0 of that grid alone; the data
 * rows start at row 1.
 */
#include "projectinfo_regels.h"

#include <QFileInfo>

#include "common/tekst_datum.h"
#include "gridfiles.h"
#include "gridmodel.h"

namespace projectinfo_regels {

namespace {

// Marker in the settings lines that stands for an empty name or value.
const QString leeg = QStringLiteral("[leeg]");
const QString laagsteInschrijver = QStringLiteral("laagste_inschrijver");

QString zonderLeeg(const QString& tekst)
{
    return tekst == leeg ? QString() : tekst;
}

} // namespace

QString basismap(const QString& databasepad, const QString& projectnaam)
{
    // map is the folder that holds the database file.
    const QFileInfo map(QFileInfo(databasepad).path());
    // A name such as "pro" also occurs in ".../projecten/": the folder that carries the
    // project's folder name is the reliable mark.
    if (!projectnaam.isEmpty() && map.fileName() == tekst::windowsnaam(projectnaam) &&
        map.path() != map.filePath()) {
        QString pad = map.path();
        if (!pad.endsWith(QLatin1Char('/')))
            pad += QLatin1Char('/');
        return pad;
    }
    // Fallback: the text before the first occurrence of the stored name. For example
    // "D:/werk/pro/x" with name "pro" gives "D:/werk/".
    const qsizetype plek = projectnaam.isEmpty() ? -1 : databasepad.indexOf(projectnaam);
    return plek < 0 ? QString() : databasepad.left(plek);
}

QString hoofdletters_az(const QString& tekst)
{
    QString uit = tekst;
    // Only ASCII a to z change, so "ëa" becomes "ëA"; other letters keep their case.
    for (QChar& c : uit)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return uit;
}

QStringList passende_plaatsen(const QStringList& plaatsen, const QString& getypt)
{
    // The typed text is converted once; each place is converted for its own comparison.
    const QString gezocht = hoofdletters_az(getypt);
    QStringList uit;
    for (const QString& plaats : plaatsen)
        if (hoofdletters_az(plaats).contains(gezocht))
            uit << plaats;
    return uit;
}

void extra_vullen(GridModel& extra, const QStringList& sectieregels,
                  const QStringList& projectregels)
{
    // Row 0 is kept; rows 1 onward are cleared before the new row count is set.
    if (extra.rowCount() > 1)
        extra.clearRows(1, extra.rowCount() - 1);
    // There is always at least one data row. For example, no settings lines give 2 rows, and three
    // settings lines give 4 rows.
    extra.setRowCount(std::max<int>(2, int(sectieregels.size()) + 1));
    for (int k = 0; k < sectieregels.size(); ++k) {
        const QString& regel = sectieregels.at(k);
        // A line without '=' is all name with an empty value. For example, "opdracht=[leeg]" gives
        // the name "opdracht" and an empty value.
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        extra.setCell(0, k + 1, zonderLeeg(is < 0 ? regel : regel.left(is)));
        extra.setCell(1, k + 1, zonderLeeg(is < 0 ? QString() : regel.mid(is + 1)));
    }
    for (const QString& regel : projectregels) {
        // The name ends at the first '~', so a value may itself contain '~'.
        const qsizetype tilde = regel.indexOf(QLatin1Char('~'));
        const QString naam = GridFiles::unescapeLineBreaks(tilde < 0 ? regel : regel.left(tilde));
        if (naam.trimmed().isEmpty())
            continue;
        const QString waarde =
            tilde < 0 ? QString() : GridFiles::unescapeLineBreaks(regel.mid(tilde + 1));
        // Every row with this exact name gets the value, so names repeated in the settings all
        // receive it. A name found in no row is dropped.
        for (int r = 1; r < extra.rowCount(); ++r)
            if (extra.cell(0, r) == naam)
                extra.setCell(1, r, waarde);
    }
}

QStringList extra_regels(const GridModel& extra)
{
    QStringList uit;
    // Rows with a blank name are left out, just as extra_vullen skips blank names when reading.
    for (int r = 1; r < extra.rowCount(); ++r)
        if (!extra.cell(0, r).trimmed().isEmpty())
            uit << GridFiles::escapeLineBreaks(extra.cell(0, r)) + QLatin1Char('~') +
                       GridFiles::escapeLineBreaks(extra.cell(1, r));
    return uit;
}

void laagste_inschrijver_zetten(GridModel& extra, const QString& waarde)
{
    // The first row already named laagste_inschrijver takes the value.
    for (int r = 1; r < extra.rowCount(); ++r)
        if (extra.cell(0, r) == laagsteInschrijver) {
            extra.setCell(1, r, waarde);
            return;
        }
    int rij = -1;
    // The search runs upward from the last row and stops at the first empty name, so the lowest
    // free row wins. For example, with rows 1 to 4 where rows 2 and 4 are empty, row 4 is chosen.
    for (int r = extra.rowCount() - 1; r >= 1 && rij < 0; --r)
        if (extra.cell(0, r).isEmpty())
            rij = r;
    if (rij < 0) {
        // With no free row one is appended. The max with 1 keeps the new row off row 0 when the
        // grid has no rows: rowCount 0 gives rij 1 and 2 rows.
        rij = std::max(1, extra.rowCount());
        extra.setRowCount(rij + 1);
    }
    extra.setCell(0, rij, laagsteInschrijver);
    extra.setCell(1, rij, waarde);
}

} // namespace projectinfo_regels
