// The project information screen: reading the open project's record, tender result and
// planning dates from the project database, and emptying the screen when it is closed.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>

#include "advstringgrid.h"
#include "clock.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"
#include "profilefile.h"
#include "projectinfo_regels.h"
#include "u_projectinfo.h"
#include "uitslag.h"

namespace {

// Fills the open project's screen from its project database and empties it again.
// projectinformatie_inlezen takes the projectinfo record, the extra bookmark lines and the staff
// row; uitslag_inlezen adds bidder rows to the result grid from row 1 on and refreshes their names
// and places from the projects register's address book; planningsdata_inlezen puts the first three
// planning records on the fixed dates and adds an item for each later one. A failed query is
// reported through leesfout and stops that reader, leaving the fields it had not reached
// unchanged. leegmaken resets the same fields, grids and planning items.
const QString onbekend = QStringLiteral("onbekend");

// Every text these readers put on the screen passes through tekst::herstelde first.
QString tekstVan(const LocalQuery& q, const QString& kolom)
{
    return tekst::herstelde(q.asString(kolom));
}

void leesfout(QWidget* ouder, const QString& wat, const QString& fout)
{
    Dialogs::error(QStringLiteral("De ") + wat +
                       QStringLiteral(" van het project kon niet gelezen worden:\n\r") + fout,
                   ouder);
}

} // namespace

void Tf_projectinfo::projectinformatie_inlezen(LocalDatabase& db)
{
    LocalQuery q(db);
    q.add(QStringLiteral("select * from projectinfo"));
    if (!q.open()) {
        leesfout(this, QStringLiteral("projectinformatie"), q.lastError());
        return;
    }
    // Without a projectinfo record the fields keep what they held; the extra bookmarks and the
    // staff are still read below.
    if (q.recordCount() > 0) {
        const QString naam = tekstVan(q, QStringLiteral("projectnaam"));
        Edit12->setText(naam);
        Edit11->setText(projectinfo_regels::basismap(db.fileName(), naam));
        Edit13->setText(tekstVan(q, QStringLiteral("projectno")));
        const int type =
            bouwtypecombo->findText(tekstVan(q, QStringLiteral("bouwtype")), Qt::MatchExactly);
        // A stored type the combo does not list selects its first entry, or none when the combo is
        // empty; bouwtype then takes the selected text, which is empty for none.
        bouwtypecombo->setCurrentIndex(type >= 0 ? type : (bouwtypecombo->count() > 0 ? 0 : -1));
        bouwtype = bouwtypecombo->currentText();
        Edit21->setText(tekstVan(q, QStringLiteral("adres")));
        Edit22->setText(tekstVan(q, QStringLiteral("postcode")));
        Edit23->setText(tekstVan(q, QStringLiteral("plaats")));
        edit24->setText(tekstVan(q, QStringLiteral("telefoon")));
        Edit25->setText(tekstVan(q, QStringLiteral("email")));
        edit41A->setText(tekstVan(q, QStringLiteral("calculator")));
        Edit41B->setText(tekstVan(q, QStringLiteral("paraaf")));
        oacode->setText(tekstVan(q, QStringLiteral("oacode")));
        projectcode->setText(tekstVan(q, QStringLiteral("projectcode")));
        const QString uniek = tekstVan(q, QStringLiteral("uniek_gridnummer"));
        uniek_gridnummer->setText(uniek.isEmpty() ? QStringLiteral("0") : uniek);

        // CRLF is tried before LF and CR, so it counts as one break: a\r\nb gives the two lines a
        // and b. An empty text splits into one empty line, which is dropped so an empty memo
        // becomes an empty list.
        Memo1 = tekstVan(q, QStringLiteral("extra"))
                    .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        if (Memo1.size() == 1 && Memo1.first().isEmpty())
            Memo1.clear();
        if (f_s)
            f_s->Memo1 = Memo1;

        // Columns later versions added; a project made before them shows "onbekend".
        const struct {
            const char* kolom;
            QLineEdit* veld;
        } later[] = {{"serverdagen", Edit4},
                     {"aanmaakdatum", Edit5},
                     {"aanmaakversie", Edit6},
                     {"opslagdatum", Edit7},
                     {"opslagversie", Edit8}};
        for (const auto& l : later) {
            const QString kolom = QLatin1String(l.kolom);
            l.veld->setText(q.hasField(kolom) ? tekstVan(q, kolom) : onbekend);
        }
        // A server-days value the combo does not list, onbekend included, leaves the combo with no
        // selection.
        ComboBox1->setCurrentIndex(ComboBox1->findText(Edit4->text(), Qt::MatchExactly));

        Edit31->setText(tekstVan(q, QStringLiteral("opdrachtgever")));
        Edit32->setText(tekstVan(q, QStringLiteral("architect")));
        Edit33->setText(tekstVan(q, QStringLiteral("constructeur")));
        // The three ids came together; in a project without some of them the ones from the
        // first missing column on keep what they held.
        for (QLineEdit* id : {opdrachtgever_id, architect_id, constructeur_id}) {
            // Each id field's objectName doubles as its column name, so the two must match.
            if (!q.hasField(id->objectName()))
                break;
            id->setText(tekstVan(q, id->objectName()));
        }
    }

    // Extra bookmarks: the names of the bookmark settings with the project's values.
    const QStringList sectie =
        f_s ? ProfileFile(f_s->algemene_instellingen).readSection(QStringLiteral("extra_velden"))
            : QStringList();
    // This runs even without a projectinfo record, and then uses the Memo1 lines left from before.
    projectinfo_regels::extra_vullen(extra->model(), sectie, Memo1);
    extra_tonen();

    // Staff; a project without a staff row reads as empty fields.
    LocalQuery p(db);
    p.add(QStringLiteral("select * from personeel"));
    if (!p.open()) {
        leesfout(this, QStringLiteral("projectpersoneel"), p.lastError());
        return;
    }
    // kolommen pairs by position with personeelsvelden, both 12 long: ink_naam fills Edit24P and
    // adm_email fills Edit35P. With no staff row every staff field is emptied.
    const char* kolommen[] = {"ink_naam",     "ink_telefoon", "ink_email",    "org_naam",
                              "org_telefoon", "org_email",    "uit_naam",     "uit_telefoon",
                              "uit_email",    "adm_naam",     "adm_telefoon", "adm_email"};
    const QList<QLineEdit*> velden = personeelsvelden();
    for (int i = 0; i < velden.size(); ++i)
        velden.at(i)->setText(p.recordCount() > 0 ? tekstVan(p, QLatin1String(kolommen[i]))
                                                  : QString());
}

void Tf_projectinfo::uitslag_inlezen(LocalDatabase& db, const QString& projectenregister)
{
    LocalQuery q(db);
    q.add(QStringLiteral("select * from uitslag"));
    if (!q.open()) {
        leesfout(this, QStringLiteral("uitslag"), q.lastError());
        return;
    }
    GridModel& grid = uitslag->model();
    const struct {
        const char* kolom;
        int c;
    } kolommen[] = {{"volgno", uitslag::Volgno},     {"naam", uitslag::Naam},
                    {"plaats", uitslag::Plaats},     {"f_bedrag", uitslag::FBedrag},
                    {"verschil", uitslag::Verschil}, {"percentage", uitslag::Percentage},
                    {"bedrag", uitslag::Bedrag},     {"oa_id", uitslag::OaId}};
    for (int rij = 0; rij < q.recordCount(); ++rij) {
        q.setRecNo(rij + 1);
        // Row 1 exists even in an emptied grid; the first record fills it while its Volgno cell is
        // empty, and each later record appends a row. Example: from a grid of 2 rows, record 1
        // lands in row 1 and record 2 adds row 2.
        if (!grid.cell(uitslag::Volgno, 1).isEmpty())
            grid.setRowCount(grid.rowCount() + 1);
        const int r = grid.rowCount() - 1;
        for (const auto& k : kolommen)
            grid.setCell(k.c, r, tekstVan(q, QLatin1String(k.kolom)));
    }

    // Names and places as the address book of the projects register has them now. A bidder
    // the address book no longer knows keeps the name and place stored with the project.
    LocalDatabase register_;
    // If the register does not open, every stored name and place stays. Row 0 is skipped, and rows
    // without an id keep their stored values too.
    if (register_.open(projectenregister)) {
        LocalQuery a(register_);
        for (int r = 1; r < grid.rowCount(); ++r) {
            const QString id = grid.cell(uitslag::OaId, r);
            if (id.isEmpty())
                continue;
            a.clear();
            // The query is cleared and rebuilt for each row, with the id bound as a parameter.
            a.add(QStringLiteral("select * from adressen where id=?"));
            a.bindValue(0, id);
            if (a.open() && a.recordCount() > 0) {
                grid.setCell(uitslag::Naam, r, tekstVan(a, QStringLiteral("naam")));
                grid.setCell(uitslag::Plaats, r, tekstVan(a, QStringLiteral("plaats")));
            }
        }
    }
    // Recomputed because the reading above may have filled row 1.
    uitslag_rij1_hoogte();
}

void Tf_projectinfo::planningsdata_inlezen(LocalDatabase& db)
{
    LocalQuery q(db);
    q.add(QStringLiteral("select * from planningsdetails"));
    if (!q.open()) {
        leesfout(this, QStringLiteral("planningsdata"), q.lastError());
        return;
    }
    QDateEdit* vast[] = {DateTimePicker1, DateTimePicker2, DateTimePicker3};
    QTextEdit* vasteNotities[] = {RichEditA, RichEditB, RichEditC};
    for (int rij = 0; rij < q.recordCount(); ++rij) {
        q.setRecNo(rij + 1);
        // Stored dates have the fixed form "dd-mm-yyyy", whatever the locale's date format.
        const QDate datum = q.asDate(QStringLiteral("datum"));
        const QString notitie = tekstVan(q, QStringLiteral("memo"));
        // The first three records go to the fixed dates and notes in this order; each record from
        // the fourth on creates a new planning item named from the record. An invalid date leaves
        // the picker's date as it was.
        if (rij < 3) {
            if (datum.isValid())
                vast[rij]->setDate(datum);
            notitie_laden(vasteNotities[rij], notitie);
            continue;
        }
        const int i = planningsitem_aanmaken();
        labellist.at(i)->setText(tekstVan(q, QStringLiteral("naam")));
        if (datum.isValid())
            datelist.at(i)->setDate(datum);
        notitie_laden(richlist.at(i), notitie);
    }
}

void Tf_projectinfo::leegmaken()
{
    for (QLineEdit* e : {Edit11,       Edit12,
                         Edit13,       Edit21,
                         Edit22,       Edit23,
                         edit24,       Edit25,
                         Edit31,       Edit32,
                         Edit33,       edit41A,
                         Edit41B,      opdrachtgever_id,
                         architect_id, constructeur_id,
                         oacode,       projectcode,
                         Edit4,        Edit5,
                         Edit6,        Edit7,
                         Edit8})
        e->clear();
    for (QLineEdit* e : personeelsvelden())
        e->clear();
    ComboBox1->setCurrentIndex(-1);
    const QDate vandaag = Clock::today();
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2, DateTimePicker3})
        d->setDate(vandaag);
    plaatsenbox->hide();
    invoeren_locatie_button->setEnabled(false);

    GridModel& e = extra->model();
    // Row 0 of the extra grid is left alone; from row 1 on both columns are emptied but the rows
    // stay.
    for (int r = 1; r < e.rowCount(); ++r) {
        e.setCell(0, r, QString());
        e.setCell(1, r, QString());
    }
    Memo1.clear();
    Edit11->setEnabled(true);
    Edit12->setEnabled(true);
    Edit12->setReadOnly(false);
    Edit11->setPalette(QPalette());
    Edit12->setPalette(QPalette());
    projectmap_wijzigen_button->setEnabled(false);

    GridModel& u = uitslag->model();
    // Rows from 1 on are cleared and the grid is cut to the header and one hidden empty row, the
    // state that uitslag_inlezen's row-1 check and uitslag_rij1_hoogte expect.
    u.clearRows(1, u.rowCount() - 1);
    u.setRowCount(2);
    u.setRowHeight(1, 0);

    uniek_gridnummer->setText(QStringLiteral("0"));
    bouwtype.clear();

    // The last item is removed each time until labellist is empty.
    while (!labellist.isEmpty())
        planningsitem_verwijderen(int(labellist.size()) - 1);
    for (QTextEdit* n : {RichEditA, RichEditB, RichEditC})
        n->clear();
}
