// The quote comparison's part of saving and closing a project: the stored activity grids and
// the emptying when the project closes.
#include "u_mirror.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "advstringgrid.h"
#include "common/gridmemo.h"
#include "common/tekst_datum.h"
#include "localdatabase.h"

namespace {

constexpr int rij_bandsoort = 2;
constexpr int rij_memo = 6;

} // namespace

bool Tf_mirror::mirrorscherm_opslaan(LocalDatabase& db, QString* fout)
{
    auto mislukt = [&] {
        if (fout)
            *fout = QStringLiteral("De offertevergelijkingen konden niet opgeslagen worden: ") +
                    db.lastError();
        return false;
    };
    LocalDatabase::Transaction transactie(db);
    if (!transactie.isActive() || !db.exec(QStringLiteral("delete from mirror")))
        return mislukt();
    for (const AdvStringGrid* g : std::as_const(mirrorlist)) {
        const GridModel& m = g->model();
        GridFiles::MemoOptions opties;
        opties.firstRow = 0;
        // The quote memo of a band lives in table memos. Only band columns count: the header
        // column 1 holds the activity code in row 2, which may well be "1".
        opties.skipCell = [&m](int c, int r) {
            return r == rij_memo && c >= eerste_bandkolom &&
                   m.cell(c, rij_bandsoort) == QLatin1String("1");
        };
        const QVariantList waarden = {
            tekst::schone(m.cell(1, 1)), tekst::schone(m.cell(1, 2)),
            tekst::schone(m.cell(1, 3)), tekst::schone(m.cell(1, 4)),
            tekst::schone(m.cell(1, 5)), gridmemo::opslagtekst(m, opties)};
        if (!db.exec(QStringLiteral("insert into mirror (aktiviteits_kode, aktiviteits_kodering, "
                                    "aktiviteits_naam, datum, calculator, data_spiegel) values "
                                    "(?, ?, ?, ?, ?, ?)"),
                     waarden))
            return mislukt();
    }
    if (!transactie.commit())
        return mislukt();
    return true;
}

void Tf_mirror::leegmaken()
{
    Edit4->clear();
    Edit2->clear();
    Edit1->clear();
    {
        const QSignalBlocker blokkade(onderdeelcombo);
        onderdeelcombo->clear();
    }
    kodecombo->clear();
    aktkodecombo->clear();
    Edit->clear();
    Edit->setVisible(false);
    GridModel& begroting = StringGrid1->model();
    for (int c = 5; c <= 9; ++c)
        begroting.removeImage(c, 0);

    werkgrid = nullptr;
    gridvlak->setCurrentIndex(0);
    const QList<AdvStringGrid*> grids = mirrorlist;
    mirrorlist.clear();
    qDeleteAll(grids);
    begpanel->setVisible(false);
}
