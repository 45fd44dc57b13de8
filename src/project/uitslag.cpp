#include "uitslag.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gridmodel.h"

namespace uitslag {

namespace {

double waarde(const GridModel& grid, int r, const QLocale& locale)
{
    double w = 0.0;
    return bedrag_waarde(grid.cell(Bedrag, r), locale, &w) ? w : 0.0;
}

// Stable ascending order of the data rows by their bid; rows whose bid is no number follow.
void sorteren(GridModel& grid, const QLocale& locale)
{
    const int eerste = grid.fixedRows();
    const int n = grid.rowCount();
    struct Sleutel {
        int rij;
        bool getal;
        double waarde;
    };
    std::vector<Sleutel> sleutels;
    for (int r = eerste; r < n; ++r) {
        Sleutel k{r, false, 0.0};
        k.getal = bedrag_waarde(grid.cell(Bedrag, r), locale, &k.waarde);
        sleutels.push_back(k);
    }
    std::stable_sort(sleutels.begin(), sleutels.end(), [](const Sleutel& a, const Sleutel& b) {
        if (a.getal != b.getal)
            return a.getal;
        return a.getal && a.waarde < b.waarde;
    });
    // Put the rows in place one by one; a move shifts the rows between, so track where each
    // original row now stands.
    std::vector<int> positie(n);
    for (int r = 0; r < n; ++r)
        positie[r] = r;
    for (int doel = eerste; doel < n; ++doel) {
        const int bron = positie[sleutels[doel - eerste].rij];
        if (bron != doel) {
            grid.moveRow(bron, doel);
            for (int& p : positie)
                if (p >= doel && p < bron)
                    ++p;
            positie[sleutels[doel - eerste].rij] = doel;
        }
    }
}

} // namespace

bool bedrag_lezen(const QString& tekst, const QLocale& locale, double* waarde)
{
    bool ok = false;
    const double w = locale.toDouble(tekst.trimmed(), &ok);
    if (!ok || !std::isfinite(w))
        return false;
    *waarde = w;
    return true;
}

bool bedrag_waarde(const QString& tekst, const QLocale& locale, double* waarde)
{
    if (bedrag_lezen(tekst, locale, waarde))
        return true;
    bool ok = false;
    const double w = QLocale::c().toDouble(tekst.trimmed(), &ok);
    if (!ok || !std::isfinite(w))
        return false;
    *waarde = w;
    return true;
}

QString bedrag_opmaken(double waarde, const QLocale& locale)
{
    // Whole units; a bid that rounds to 0 shows nothing.
    if (std::nearbyint(waarde) == 0.0)
        return QString();
    return getal_opmaken(waarde, 0, locale);
}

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
    sorteren(grid, locale);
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
