// The document screen's part of saving and closing a project: the documents grid file, the
// stored register and the emptying when the project closes.
#include "u_documentenscherm.h"

#include <QDate>

#include "advstringgrid.h"
#include "common/gridmemo.h"
#include "common/tekst_datum.h"
#include "gridfiles.h"
#include "localdatabase.h"
#include "systemlocale.h"

namespace {

constexpr int kol_datum = 25;

// A date of column 25 as shown (the locale's short date form) in its stored form
// "dd-mm-yyyy"; a text that is no date is kept behind "fout ".
QString opgeslagen_datum(const QString& tekst, const QString& formaat)
{
    const QString datum = tekst::convert_naar_pellastodatum(tekst, formaat);
    if (QDate::fromString(datum, QStringLiteral("dd-MM-yyyy")).isValid())
        return datum;
    return QStringLiteral("fout ") + tekst;
}

} // namespace

bool Tf_documentenscherm::gridbestand_opslaan(const QString& pad, QString* fout)
{
    return GridFiles::saveCellFile(grid->model(), pad, fout);
}

bool Tf_documentenscherm::documentenscherm_opslaan(LocalDatabase& db, QString* fout)
{
    const QString formaat = SystemLocale::shortDateFormat();
    GridFiles::MemoOptions opties;
    opties.firstRow = 1;
    // Only the data rows hold dates in column 25; the hidden rows above keep other values
    // there (row 4: the column's width).
    opties.transform = [&formaat](int c, int r, const QString& tekst) {
        return c == kol_datum && r >= eerste_datarij ? opgeslagen_datum(tekst, formaat) : tekst;
    };
    const QString data = gridmemo::opslagtekst(grid->model(), opties);

    LocalDatabase::Transaction transactie(db);
    if (transactie.isActive() && db.exec(QStringLiteral("delete from documentenscherm")) &&
        db.exec(QStringLiteral("insert into documentenscherm (data) values (?)"), {data}) &&
        transactie.commit())
        return true;
    if (fout)
        *fout =
            QStringLiteral("Het documentenscherm kon niet opgeslagen worden: ") + db.lastError();
    return false;
}

void Tf_documentenscherm::leegmaken()
{
    GridModel& m = grid->model();
    m.clear();
    m.setRowCount(eerste_datarij + 1);
    m.setRowHeight(eerste_datarij, 0);
    const char* koppen[] = {"kenmerk",  "naam/document", "plaats",     "contact",
                            "telefoon", "email",         "opmerkingen"};
    for (int i = 0; i < int(std::size(koppen)); ++i)
        m.setCell(kol_datum + i, 0, QString::fromUtf8(koppen[i]));
    grid->viewport()->update();
}
