// The archive of tender results: at every save the quote comparison replaces the project's
// rows of table archief in the projects register. Per activity grid it writes the ranked
// quotes ("res"), the blocked ones ("gebl"), the ones without a total ("nverg"), and from the
// document screen the subcontractors that declined ("geen") or never answered ("nietont").
#include "u_mirror.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

#include "advstringgrid.h"
#include "common/tekst_datum.h"
#include "documents/u_documentenscherm.h"
#include "localdatabase.h"
#include "main/u_s.h"
#include "project/u_projectinfo.h"
#include "settings/databestanden.h"
#include "systemlocale.h"

namespace {

constexpr int rij_bandnaam = 0;
constexpr int rij_id = 1;
constexpr int rij_bandsoort = 2;
constexpr int rij_geblokkeerd = 6; // of a band's total column
constexpr int rij_totaal = 10;

// Columns of the document screen's register.
constexpr int doc_soort = 1;
constexpr int doc_aktiviteit = 2;
constexpr int doc_oa = 3;
constexpr int doc_kode = 5;
constexpr int doc_offertestand = 13;
constexpr int doc_naam = 26;

struct Archiefrij {
    QString offertekode;
    QString stb_kode;
    QString oa_id;
    QString naam;
    QString volgno;
    QString bedrag;
    QString verschil;
    QString percentage;
    QString oa_percentage;
    QString ep_percentage;
    QString kp_percentage;
};

Archiefrij archiefrij(const QString& offertekode, const QString& stb_kode, const QString& oa_id,
                      const QString& naam, const QString& bedrag = {})
{
    Archiefrij rij;
    rij.offertekode = offertekode;
    rij.stb_kode = stb_kode;
    rij.oa_id = oa_id;
    rij.naam = naam;
    rij.bedrag = bedrag;
    return rij;
}

// Bands added by hand in the comparison ("Z") or subcontractors typed in by hand ("X").
bool met_de_hand(const QString& id)
{
    return id.startsWith(QLatin1Char('Z')) || id.startsWith(QLatin1Char('X'));
}

qint64 geheel_getal(const QString& tekst)
{
    bool ok = false;
    const qint64 waarde = tekst.trimmed().toLongLong(&ok);
    return ok ? waarde : 0;
}

// "#,##0.#": the locale's separators, at most one decimal.
QString procent_opmaken(double waarde)
{
    QLocale locale = SystemLocale::locale();
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    QString tekst = locale.toString(waarde, 'f', 1);
    const QString nul_decimaal = locale.decimalPoint() + QLatin1Char('0');
    if (tekst.endsWith(nul_decimaal))
        tekst.chop(nul_decimaal.size());
    if (tekst == QLatin1String("-0"))
        tekst = QStringLiteral("0");
    return tekst;
}

// The total columns (row-2 code "2") of an activity grid; the band starts one column before.
QList<int> totaalkolommen(const GridModel& m)
{
    QList<int> kolommen;
    for (int k = Tf_mirror::eerste_bandkolom; k < m.colCount(); ++k)
        if (m.cell(k, rij_bandsoort) == QLatin1String("2"))
            kolommen << k;
    return kolommen;
}

// Ranked quotes: every band with a total that is not blocked and not the budget, cheapest
// first (bands with equal totals keep their order in the grid). Positions and differences
// count every such band; bands added or typed in by hand get no row.
void resultaten(const GridModel& m, QList<Archiefrij>& rijen)
{
    struct Offerte {
        int k;
        qint64 totaal;
    };
    QList<Offerte> offertes;
    for (int k : totaalkolommen(m)) {
        const QString totaal = m.cell(k, rij_totaal);
        if (totaal.isEmpty() || totaal == QLatin1String("0") ||
            m.cell(k, rij_geblokkeerd) == QLatin1String("1") ||
            m.cell(k - 1, rij_bandnaam) == QLatin1String("begroting"))
            continue;
        offertes << Offerte{k, geheel_getal(totaal)};
    }
    std::stable_sort(offertes.begin(), offertes.end(),
                     [](const Offerte& a, const Offerte& b) { return a.totaal < b.totaal; });
    if (offertes.isEmpty())
        return;
    const qint64 basis = offertes.first().totaal;
    for (int i = 0; i < offertes.size(); ++i) {
        const int k = offertes[i].k;
        const QString id = m.cell(k - 1, rij_id);
        if (id.isEmpty() || met_de_hand(id))
            continue;
        const qint64 verschil = offertes[i].totaal - basis;
        Archiefrij rij = archiefrij(QStringLiteral("res"), m.cell(1, 2), id,
                                    m.cell(k - 1, rij_bandnaam), m.cell(k, rij_totaal));
        rij.volgno = QString::number(i + 1);
        rij.verschil = QString::number(verschil) + QLatin1Char(' ');
        // Against a cheapest total of 0 there is no percentage.
        if (basis != 0)
            rij.percentage =
                procent_opmaken(double(verschil) / double(basis) * 100.0) + QLatin1Char(' ');
        // The band's own oa, ep and kp percentages, in rows 3 to 5 of its remarks column.
        rij.oa_percentage = m.cell(k + 1, 3);
        rij.ep_percentage = m.cell(k + 1, 4);
        rij.kp_percentage = m.cell(k + 1, 5);
        rijen << rij;
    }
}

void geblokkeerde_offertes(const GridModel& m, QList<Archiefrij>& rijen)
{
    for (int k : totaalkolommen(m)) {
        const QString id = m.cell(k - 1, rij_id);
        if (m.cell(k, rij_geblokkeerd) != QLatin1String("1") || id.isEmpty() || met_de_hand(id))
            continue;
        rijen << archiefrij(QStringLiteral("gebl"), m.cell(1, 2), id, m.cell(k - 1, rij_bandnaam),
                            m.cell(k, rij_totaal));
    }
}

void niet_vergeleken_offertes(const GridModel& m, QList<Archiefrij>& rijen)
{
    for (int k : totaalkolommen(m)) {
        if (m.cell(k, rij_geblokkeerd) == QLatin1String("1") || !m.cell(k, rij_totaal).isEmpty())
            continue;
        rijen << archiefrij(QStringLiteral("nverg"), m.cell(1, 2), m.cell(k - 1, rij_id),
                            m.cell(k - 1, rij_bandnaam));
    }
}

// The subcontractors of the activity on the document screen that declined to quote, then
// those whose quote never came.
void offertes_uit_register(const GridModel& m, const GridModel& doc, QList<Archiefrij>& rijen)
{
    const QString aktiviteit = m.cell(1, 1);
    if (aktiviteit.isEmpty())
        return;
    int eerste = Tf_documentenscherm::eerste_datarij;
    while (eerste < doc.rowCount() && doc.cell(doc_aktiviteit, eerste) != aktiviteit)
        ++eerste;
    if (eerste >= doc.rowCount())
        return;
    const QString stb = doc.cell(doc_kode, eerste);
    int voorbij = eerste;
    while (voorbij < doc.rowCount() && doc.cell(doc_aktiviteit, voorbij) == aktiviteit)
        ++voorbij;
    for (int r = eerste; r < voorbij; ++r) {
        const QString oa = doc.cell(doc_oa, r);
        if (!oa.isEmpty() && !oa.startsWith(QLatin1Char('X')) &&
            doc.cell(doc_offertestand, r) == QLatin1String("geen"))
            rijen << archiefrij(QStringLiteral("geen"), stb, oa, doc.cell(doc_naam, r));
    }
    for (int r = eerste; r < voorbij; ++r) {
        const QString oa = doc.cell(doc_oa, r);
        if (doc.cell(doc_soort, r) == QLatin1String("oa") && !oa.isEmpty() &&
            !oa.startsWith(QLatin1Char('X')) && !oa.startsWith(QLatin1Char('?')) &&
            doc.cell(doc_offertestand, r).isEmpty())
            rijen << archiefrij(QStringLiteral("nietont"), stb, oa, doc.cell(doc_naam, r));
    }
}

QList<Archiefrij> archiefrijen(const GridModel& m, const GridModel* doc)
{
    QList<Archiefrij> rijen;
    resultaten(m, rijen);
    geblokkeerde_offertes(m, rijen);
    niet_vergeleken_offertes(m, rijen);
    if (doc)
        offertes_uit_register(m, *doc, rijen);
    return rijen;
}

// The insert of one row: the columns its kind fills, every value quote-escaped.
LocalStatement invoegen(const Archiefrij& rij, const QString& project, const QString& datum,
                        const QString& bouwtype)
{
    QStringList kolommen = {QStringLiteral("project_id"), QStringLiteral("datum_aanbesteding"),
                            QStringLiteral("stb_kode"), QStringLiteral("oa_id"),
                            QStringLiteral("offertekode")};
    QStringList waarden = {project, datum, rij.stb_kode, rij.oa_id, rij.offertekode};
    if (rij.offertekode == QLatin1String("res")) {
        kolommen << QStringLiteral("volgno");
        waarden << rij.volgno;
    }
    kolommen << QStringLiteral("naam");
    waarden << rij.naam;
    if (rij.offertekode == QLatin1String("res") || rij.offertekode == QLatin1String("gebl")) {
        kolommen << QStringLiteral("bedrag");
        waarden << rij.bedrag;
    }
    if (rij.offertekode == QLatin1String("res")) {
        kolommen << QStringLiteral("verschil") << QStringLiteral("percentage")
                 << QStringLiteral("oa_percentage") << QStringLiteral("ep_percentage")
                 << QStringLiteral("kp_percentage");
        waarden << rij.verschil << rij.percentage << rij.oa_percentage << rij.ep_percentage
                << rij.kp_percentage;
    }
    kolommen << QStringLiteral("bouwtype");
    waarden << bouwtype;

    LocalStatement statement;
    statement.sql =
        QStringLiteral("insert into archief (%1) values (%2)")
            .arg(kolommen.join(QStringLiteral(", ")),
                 QStringList(kolommen.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (const QString& waarde : std::as_const(waarden))
        statement.params << tekst::schone(waarde);
    return statement;
}

} // namespace

bool Tf_mirror::Alleoffertevergelijkingen1Click(QString* fout)
{
    auto mislukt = [fout](const QString& reden) {
        if (fout)
            *fout = reden;
        return false;
    };
    if (!f_s || !f_projectinfo)
        return mislukt(QStringLiteral("Er is geen project geopend"));
    // A project without code cannot be told apart from other projects without one; archiving
    // it would replace their rows.
    const QString project = f_projectinfo->projectcode->text().trimmed();
    if (project.isEmpty())
        return true;
    // Without a register there is nothing to archive into; the save has said so already.
    const QString register_pad =
        databestanden::pad(f_s->profielmap, databestanden::Database::Projectenbestand);
    if (!QFileInfo::exists(register_pad))
        return true;

    const QString datum =
        f_projectinfo->DateTimePicker3->date().toString(QStringLiteral("dd-MM-yyyy"));
    const QString bouwtype = f_projectinfo->bouwtypecombo->currentText();
    const GridModel* doc = f_documentenscherm ? &f_documentenscherm->grid->model() : nullptr;

    LocalDatabase db;
    QString reden;
    if (!db.open(register_pad, &reden))
        return mislukt(QStringLiteral("Het projectenbestand kon niet geopend worden: ") + reden);
    LocalDatabase::Transaction transactie(db);
    bool gelukt =
        transactie.isActive() && db.exec(QStringLiteral("delete from archief where project_id = ?"),
                                         {tekst::schone(project)});
    for (int i = 0; gelukt && i < mirrorlist.size(); ++i) {
        const QList<Archiefrij> rijen = archiefrijen(mirrorlist.at(i)->model(), doc);
        for (int j = 0; gelukt && j < rijen.size(); ++j)
            gelukt = db.exec(invoegen(rijen[j], project, datum, bouwtype));
    }
    if (gelukt)
        gelukt = transactie.commit();
    if (!gelukt)
        return mislukt(QStringLiteral("De tabel archief kon niet geschreven worden: ") +
                       db.lastError());
    return true;
}
