// The project information screen: saving the open project's record, staff, tender result and
// planning dates into the project database, and the project's rows of the projects register.
// Every function writes in one transaction, so a failure leaves the tables as they were.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

#include "advstringgrid.h"
#include "clock.h"
#include "common/tekst_datum.h"
#include "localdatabase.h"
#include "main/u_aboutbox.h"
#include "projectinfo_regels.h"
#include "systemlocale.h"
#include "u_projectinfo.h"
#include "uitslag.h"

namespace {

// Text typed on the screen goes through this before it is bound to a statement. The date strings,
// uniek_gridnummer and opslagversie are written without it.
QString schoon(const QString& tekst)
{
    return tekst::schone(tekst);
}

// Runs the statements inside the transaction; on the first failure the reason goes to *fout
// (prefixed with what was being written) and the caller's guard rolls everything back.
bool uitvoeren(LocalDatabase& db, const QList<LocalStatement>& statements, const QString& wat,
               QString* fout)
{
    // Statements run in list order, so each delete comes before the inserts that follow it. The
    // loop stops at the first failing statement, and later statements are not run. fout may be
    // null; the failure is then reported only through the false return.
    for (const LocalStatement& s : statements)
        if (!db.exec(s)) {
            if (fout)
                *fout = wat + QStringLiteral(": ") + db.lastError();
            return false;
        }
    return true;
}

// Commits the transaction. If the commit fails, the database's last error is reported with the
// same prefix as in uitvoeren, so the caller gets one error text whichever step failed.
bool afronden(LocalDatabase& db, LocalDatabase::Transaction& transactie, const QString& wat,
              QString* fout)
{
    if (transactie.commit())
        return true;
    if (fout)
        *fout = wat + QStringLiteral(": ") + db.lastError();
    return false;
}

// Used both when the transaction could not start and when a single UPDATE or INSERT fails. It
// always returns false, so callers can return its result directly.
bool nietGeopend(LocalDatabase& db, const QString& wat, QString* fout)
{
    if (fout)
        *fout = wat + QStringLiteral(": ") + db.lastError();
    return false;
}

// A note as stored: RTF, or nothing for an empty note.
QString notitietekst(const QTextEdit* notitie)
{
    // An empty document is stored as an empty string rather than as the RTF of an empty document.
    // notitie_laden clears the editor on an empty string, so an empty note comes back empty.
    return notitie->document()->isEmpty() ? QString() : Tf_projectinfo::notitie_rtf(notitie);
}

// The planning dates in screen order, the three fixed ones first: description, stored date
// and note, as they are written.
QList<QVariantList> planningsregels(const Tf_projectinfo& pi)
{
    // Each entry has three values: description, date string and note. The register caller puts the
    // project id in front of them; the project database caller uses them as they are.
    QList<QVariantList> uit;
    const auto regel = [&uit](const QString& omschrijving, const QDate& datum,
                              const QTextEdit* notitie) {
        uit.append({schoon(omschrijving), Tf_projectinfo::datumstring(datum),
                    schoon(notitietekst(notitie))});
    };
    regel(pi.Label16->text(), pi.DateTimePicker1->date(), pi.RichEditA);
    regel(pi.Label5->text(), pi.DateTimePicker2->date(), pi.RichEditB);
    regel(pi.Label4->text(), pi.DateTimePicker3->date(), pi.RichEditC);
    // The added rows follow the three fixed ones in index order, so three added rows give six
    // entries.
    for (int i = 0; i < pi.planningsitem_aantal(); ++i)
        regel(pi.planningsitem_omschrijving(i), pi.planningsitem_datum(i),
              pi.planningsitem_notitie(i));
    return uit;
}

} // namespace

// Day-month-year with zero-padded day and month, whatever the locale. This differs from
// opslagdatum, which uses the system short date format.
QString Tf_projectinfo::datumstring(const QDate& datum)
{
    return datum.toString(QStringLiteral("dd-MM-yyyy"));
}

// --- projects register ------------------------------------------------------------------------

bool Tf_projectinfo::gegevens_naar_projectenbestand(LocalDatabase& register_, QString* fout)
{
    // The prefix of any error text from this function, followed by ": " and the database error.
    const QString wat = QStringLiteral("projectenbestand");
    LocalDatabase::Transaction transactie(register_);
    if (!transactie.isActive())
        return nietGeopend(register_, wat, fout);
    // The project code is the key of every row this function deletes and inserts, in all three
    // tables.
    const QString p = schoon(projectcode->text());

    QList<LocalStatement> s;
    // Delete-then-insert replaces the project's record whether or not it already existed. Rows of
    // other projects are not touched.
    s.append({QStringLiteral("delete from projecten where project_id=?"), {p}, {}});
    s.append({QStringLiteral("insert into \"projecten\" (project_id, project_no, bouwtype, naam, "
                             "adres, postcode, plaats, opdrachtgever, architect, constructeur, "
                             "datum_binnen, datum_aanbesteding, calculator) "
                             "values (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
              {p, schoon(Edit13->text()), schoon(bouwtypecombo->currentText()),
               schoon(Edit12->text()), schoon(Edit21->text()), schoon(Edit22->text()),
               schoon(Edit23->text()), schoon(Edit31->text()), schoon(Edit32->text()),
               schoon(Edit33->text()), datumstring(DateTimePicker1->date()),
               datumstring(DateTimePicker3->date()), schoon(edit41A->text())},
              {}});

    // The result rows are read from 1, so grid row 0 is never written.
    s.append({QStringLiteral("delete from uitslag where project_id=?"), {p}, {}});
    const GridModel& u = uitslag->model();
    for (int r = 1; r < u.rowCount(); ++r) {
        QVariantList waarden{p};
        // After project_id, the cells of every column from Volgno to Percentage are bound in enum
        // order. The insert's six column names must stay in step with that range.
        for (int c = uitslag::Volgno; c <= uitslag::Percentage; ++c)
            waarden << schoon(u.cell(c, r));
        s.append(
            {QStringLiteral("insert into \"uitslag\" (project_id, volgno, naam, plaats, bedrag, "
                            "\"verschil_€\", \"verschil_%\") values (?,?,?,?,?,?,?)"),
             waarden,
             {}});
    }

    // Planning rows are replaced the same way: delete all of this project's rows, then insert one
    // per planning entry.
    s.append({QStringLiteral("delete from planningdetails where project_id=?"), {p}, {}});
    for (const QVariantList& rij : planningsregels(*this))
        s.append(
            {QStringLiteral("insert into \"planningdetails\" (project_id, omschrijving, datum, "
                            "notitie) values (?,?,?,?)"),
             QVariantList{p} + rij,
             {}});

    // && stops at the first failure, so a failed statement never reaches the commit.
    return uitvoeren(register_, s, wat, fout) && afronden(register_, transactie, wat, fout);
}

// --- project database ---------------------------------------------------------------------------

bool Tf_projectinfo::projectinformatie_opslaan(LocalDatabase& db, QString* fout)
{
    const QString wat = QStringLiteral("projectinformatie");
    LocalDatabase::Transaction transactie(db);
    if (!transactie.isActive())
        return nietGeopend(db, wat, fout);

    // The grid editor is closed before extra_regels reads the model. Memo1 is refreshed here as in
    // extragrid_inlezen, so the stored extra text matches the grid as it is now.
    extra->hideEditor(true);
    Memo1 = projectinfo_regels::extra_regels(extra->model());
    // Each entry pairs a column name with its value. The UPDATE and the fallback INSERT are both
    // built from this one table, so they bind the same 25 values in the same order.
    const struct {
        const char* kolom;
        QString waarde;
    } velden[] = {
        {"basismap", schoon(Edit11->text())},
        {"projectnaam", schoon(Edit12->text())},
        {"projectno", schoon(Edit13->text())},
        {"bouwtype", schoon(bouwtypecombo->currentText())},
        {"adres", schoon(Edit21->text())},
        {"postcode", schoon(Edit22->text())},
        {"plaats", schoon(Edit23->text())},
        {"telefoon", schoon(edit24->text())},
        {"email", schoon(Edit25->text())},
        {"opdrachtgever", schoon(Edit31->text())},
        {"opdrachtgever_id", schoon(opdrachtgever_id->text())},
        {"architect", schoon(Edit32->text())},
        {"architect_id", schoon(architect_id->text())},
        {"constructeur", schoon(Edit33->text())},
        {"constructeur_id", schoon(constructeur_id->text())},
        {"calculator", schoon(edit41A->text())},
        {"paraaf", schoon(Edit41B->text())},
        {"aanvraag_binnen", datumstring(DateTimePicker1->date())},
        {"offertedatum", datumstring(DateTimePicker2->date())},
        {"datum_aanbesteding", datumstring(DateTimePicker3->date())},
        {"extra", schoon(Memo1.join(QStringLiteral("\r\n")))},
        {"uniek_gridnummer", uniek_gridnummer->text()},
        {"serverdagen", schoon(ComboBox1->currentText())},
        {"opslagdatum", Clock::today().toString(SystemLocale::shortDateFormat())},
        {"opslagversie", Tf_aboutbox::versieTekst()},
    };
    // One pass builds three parallel lists: "column=?" pieces for the UPDATE, bare names for the
    // INSERT, and the values for both.
    QStringList toewijzingen;
    QStringList kolommen;
    QVariantList waarden;
    for (const auto& v : velden) {
        toewijzingen << QLatin1String(v.kolom) + QStringLiteral("=?");
        kolommen << QLatin1String(v.kolom);
        waarden << v.waarde;
    }
    // The table holds the project's one record. A project whose record is missing gets it
    // here, instead of an update that changes nothing and loses what was typed.
    if (!db.exec(QStringLiteral("UPDATE \"projectinfo\" SET ") +
                     toewijzingen.join(QStringLiteral(", ")),
                 waarden))
        return nietGeopend(db, wat, fout);
    // The UPDATE has no WHERE, so it sets every row. Zero affected rows means the table has none,
    // and the insert gets 25 "?" placeholders joined by commas.
    if (db.numRowsAffected() == 0 &&
        !db.exec(
            QStringLiteral("insert into \"projectinfo\" (%1) values (%2)")
                .arg(kolommen.join(QStringLiteral(", ")),
                     QStringList(kolommen.size(), QStringLiteral("?")).join(QStringLiteral(","))),
            waarden))
        return nietGeopend(db, wat, fout);

    // Twelve column names in groups of three (name, phone, e-mail). They must be in the same order
    // as the edits from personeelsvelden(). personeel_zoekcomboClick relies on the same grouping
    // of three.
    const char* personeel[] = {"ink_naam",     "ink_telefoon", "ink_email",    "org_naam",
                               "org_telefoon", "org_email",    "uit_naam",     "uit_telefoon",
                               "uit_email",    "adm_naam",     "adm_telefoon", "adm_email"};
    const QList<QLineEdit*> personeelvelden = personeelsvelden();
    toewijzingen.clear();
    kolommen.clear();
    waarden.clear();
    // The loop indexes personeel by the number of edits, so personeelsvelden() must not return
    // more than twelve.
    for (int i = 0; i < personeelvelden.size(); ++i) {
        toewijzingen << QLatin1String(personeel[i]) + QStringLiteral("=?");
        kolommen << QLatin1String(personeel[i]);
        waarden << schoon(personeelvelden.at(i)->text());
    }
    // Staff failures get their own prefix, so the error text shows which table failed.
    const QString watPersoneel = QStringLiteral("projectpersoneel");
    if (!db.exec(QStringLiteral("UPDATE \"personeel\" SET ") +
                     toewijzingen.join(QStringLiteral(", ")),
                 waarden))
        return nietGeopend(db, watPersoneel, fout);
    // Same update-else-insert step as for projectinfo, with 12 placeholders.
    if (db.numRowsAffected() == 0 &&
        !db.exec(
            QStringLiteral("insert into \"personeel\" (%1) values (%2)")
                .arg(kolommen.join(QStringLiteral(", ")),
                     QStringList(kolommen.size(), QStringLiteral("?")).join(QStringLiteral(","))),
            waarden))
        return nietGeopend(db, watPersoneel, fout);

    // One commit covers both tables, so a staff failure also discards the projectinfo changes.
    return afronden(db, transactie, wat, fout);
}

bool Tf_projectinfo::uitslag_opslaan(LocalDatabase& db, QString* fout)
{
    const QString wat = QStringLiteral("uitslag");
    LocalDatabase::Transaction transactie(db);
    if (!transactie.isActive())
        return nietGeopend(db, wat, fout);
    // The whole table is emptied and refilled from the grid. It has no project_id column, unlike
    // the register's uitslag table.
    QList<LocalStatement> s{{QStringLiteral("delete from uitslag"), {}, {}}};
    const GridModel& u = uitslag->model();
    for (int r = 1; r < u.rowCount(); ++r) {
        QVariantList waarden;
        // Eight cells are taken in the listed order, not a range, to match the insert's column
        // list. This order differs from the register version's column set.
        for (int c : {uitslag::Volgno, uitslag::Naam, uitslag::Plaats, uitslag::FBedrag,
                      uitslag::Verschil, uitslag::Percentage, uitslag::Bedrag, uitslag::OaId})
            waarden << schoon(u.cell(c, r));
        s.append(
            {QStringLiteral("insert into \"uitslag\" (volgno, naam, plaats, f_bedrag, verschil, "
                            "percentage, bedrag, oa_id) values (?,?,?,?,?,?,?,?)"),
             waarden,
             {}});
    }
    return uitvoeren(db, s, wat, fout) && afronden(db, transactie, wat, fout);
}

bool Tf_projectinfo::planningsdata_opslaan(LocalDatabase& db, QString* fout)
{
    const QString wat = QStringLiteral("planningsdata");
    LocalDatabase::Transaction transactie(db);
    if (!transactie.isActive())
        return nietGeopend(db, wat, fout);
    // In the project database the table is planningsdetails, with columns naam, datum and memo.
    // The register uses planningdetails with omschrijving and notitie. The same three values fill
    // either.
    QList<LocalStatement> s{{QStringLiteral("delete from planningsdetails"), {}, {}}};
    for (const QVariantList& rij : planningsregels(*this))
        s.append(
            {QStringLiteral("insert into \"planningsdetails\" (naam, datum, memo) values (?,?,?)"),
             rij,
             {}});
    return uitvoeren(db, s, wat, fout) && afronden(db, transactie, wat, fout);
}
