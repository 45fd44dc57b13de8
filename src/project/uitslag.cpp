#include "uitslag.h"

#include <cmath>

#include "gridmodel.h"

namespace uitslag {

namespace {

double waarde(const GridModel& grid, int r, const QLocale& locale)
{
    const QString tekst = grid.cell(Bedrag, r).trimmed();
    bool ok = false;
    double w = locale.toDouble(tekst, &ok);
    if (!ok)
        w = QLocale::c().toDouble(tekst, &ok);
    return ok ? w : 0.0;
}

} // namespace

QString getal_opmaken(double waarde, int decimalen, const QLocale& locale)
{
    const double schaal = std::pow(10.0, decimalen);
    // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
    double afgerond = std::nearbyint(waarde * schaal) / schaal;
    if (afgerond == 0.0)
        afgerond = 0.0; // no "-0"
    QLocale opmaak = locale;
    opmaak.setNumberOptions(opmaak.numberOptions() & ~QLocale::OmitGroupSeparator);
    return opmaak.toString(afgerond, 'f', decimalen);
}

void doorrekenen(GridModel& grid, const QLocale& locale)
{
    grid.sortByColumn(Bedrag, SortMode::Auto);
    // The empty row of an empty result gets no number: a numbered row without a place would
    // read as the own company's row.
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.setCell(Volgno, r, grid.cell(Naam, r).isEmpty() ? QString() : QString::number(r));
    grid.setCell(Verschil, 1, QString());
    grid.setCell(Percentage, 1, QString());
    const double laagste = waarde(grid, 1, locale);
    for (int r = 2; r < grid.rowCount(); ++r) {
        const double d = waarde(grid, r, locale) - laagste;
        grid.setCell(Verschil, r, getal_opmaken(d, 0, locale));
        // Against a lowest bid of 0 no percentage can be given.
        grid.setCell(Percentage, r,
                     laagste == 0.0 ? QString() : getal_opmaken(d * 100.0 / laagste, 1, locale));
    }
}

QString laagste_inschrijver(const GridModel& grid)
{
    return grid.cell(Naam, 1) + QStringLiteral(" uit ") + grid.cell(Plaats, 1);
}

QList<int> kolombreedtes(const QList<int>& breedtes, int tekstbreedte, int beschikbaar)
{
    QList<int> w = breedtes.mid(0, 6);
    while (w.size() < 6)
        w << 0;
    w[4] = tekstbreedte;
    w[5] = tekstbreedte;
    double som = 0;
    for (int b : w)
        som += b;
    if (som <= 0)
        return w;
    const double f = double(beschikbaar) / som;
    int rest = beschikbaar;
    for (int c : {0, 2, 3, 4, 5}) {
        w[c] = int(std::nearbyint(w[c] * f));
        rest -= w[c];
    }
    w[1] = rest;
    return w;
}

} // namespace uitslag
