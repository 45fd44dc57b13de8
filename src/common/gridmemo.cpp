#include "gridmemo.h"

#include "common/tekst_datum.h"
#include "gridfiles.h"
#include "gridmodel.h"

#include <QRegularExpression>

namespace gridmemo {
namespace {

QString melding(const QString& tabel, const QString& regel)
{
    return QStringLiteral("Een regel van de tabel %1 kon niet gelezen worden: %2")
        .arg(tabel, regel.left(200));
}

// Column and row of a memo line: whole numbers of 0 or more before the first and the
// second "~".
bool leesbaar(const QString& regel)
{
    const qsizetype eerste = regel.indexOf(QLatin1Char('~'));
    if (eerste < 0)
        return false;
    const qsizetype tweede = regel.indexOf(QLatin1Char('~'), eerste + 1);
    const QStringView tekst(regel);
    const QStringView kolom = tekst.left(eerste);
    const QStringView rij =
        tweede < 0 ? tekst.mid(eerste + 1) : tekst.mid(eerste + 1, tweede - eerste - 1);
    bool okKolom = false, okRij = false;
    const int c = kolom.toInt(&okKolom);
    const int r = rij.toInt(&okRij);
    return okKolom && okRij && c >= 0 && r >= 0;
}

// Stored texts carry their line breaks escaped; a text without the escape byte is taken as
// it is.
GridFiles::MemoOptions leesopties()
{
    GridFiles::MemoOptions opties;
    opties.escapeLineBreaks = true;
    return opties;
}

} // namespace

QString opslagtekst(const GridModel& grid, GridFiles::MemoOptions opties)
{
    opties.escapeLineBreaks = true;
    return tekst::schone(GridFiles::toMemoText(grid, opties));
}

bool inlezen(GridModel& grid, const QString& opgeslagen, const QString& tabel,
             QStringList& meldingen)
{
    static const QRegularExpression regeleinde(QStringLiteral("\r\n|\r|\n"));
    const QStringList regels = tekst::herstelde(opgeslagen).split(regeleinde);
    QStringList goed;
    goed.reserve(regels.size());
    bool alles = true;
    for (const QString& regel : regels) {
        if (regel.isEmpty())
            continue;
        if (leesbaar(regel)) {
            goed << regel;
        } else {
            meldingen << melding(tabel, regel);
            alles = false;
        }
    }
    if (GridFiles::fromMemoText(grid, goed.join(QStringLiteral("\r\n")), leesopties()))
        return alles;
    // A line with a column or row beyond what a grid can hold ends the reading of the whole
    // text; read the lines one by one so that only such lines are left out.
    for (const QString& regel : std::as_const(goed)) {
        if (!GridFiles::fromMemoText(grid, regel, leesopties())) {
            meldingen << melding(tabel, regel);
            alles = false;
        }
    }
    return alles;
}

} // namespace gridmemo
