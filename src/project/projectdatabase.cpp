/*
 * Builds and repairs the table layout of a project database file from one fixed list of table
 * definitions. tabellen returns the table names in the order of that list. aanmaken closes the
 * connection, creates the file, reopens the connection on it and creates every table in that same
 * order inside one transaction. controleer_tabel_aannemers adds the aannemers table only when it
 * is missing. Once the connection is open, every failure takes its message from the connection's
 * last error through fout_.
 */
#include "projectdatabase.h"

#include "localdatabase.h"

namespace projectdatabase {

namespace {

// One table of the project database: its name, and the column list that goes unchanged between the
// parentheses of CREATE TABLE.
struct Tabel {
    const char* naam;
    const char* kolommen;
};

// Column definitions in the program's own types; the database layer maps them to SQLite.
const Tabel projectTabellen[] = {
    {"projectinfo",
     "keyno AutoInc, basismap String(255), projectnaam String(50), projectno String(10), "
     "bouwtype String(50), adres String(50), postcode String(7), plaats String(50), "
     "telefoon String(15), email String(50), opdrachtgever String(50), opdrachtgever_id String(5), "
     "architect String(50), architect_id String(5), constructeur String(50), constructeur_id "
     "String(5), "
     "calculator String(50), paraaf String(10), aanvraag_binnen String(10), offertedatum "
     "String(10), "
     "datum_aanbesteding String(10), oacode String(4), projectcode String(4), extra Memo, "
     "uniek_gridnummer String(10), begroting Memo, serverdagen String(4), aanmaakdatum String(10), "
     "aanmaakversie String(15), opslagdatum String(10), opslagversie String(15)"},
    {"bijlagenscherm", "keyno AutoInc, volgno Integer, naam String(40), data Memo"},
    {"documentenscherm", "keyno AutoInc, naam String(40), data Memo"},
    {"mirror",
     "keyno AutoInc, aktiviteits_kode String(20), aktiviteits_naam String(250), "
     "aktiviteits_kodering String(20), datum String(10), calculator String(40), data_spiegel Memo"},
    {"memos", "keyno AutoInc, aktiviteits_id String(20), oa_id String(20), memo Memo"},
    {"uitslag", "volgno String(4), naam String(75), plaats String(75), f_bedrag String(20), "
                "verschil String(16), "
                "percentage String(5), bedrag String(16), oa_id String(12)"},
    {"planningsdetails", "naam String(50), datum String(10), memo Memo"},
    {"aannemers", "id autoinc, aannemer_id string(12)"},
    {"personeel",
     "ink_naam string(50), ink_telefoon string(15), ink_email string(50), org_naam string(50), "
     "org_telefoon string(15), org_email string(50), uit_naam string(50), uit_telefoon string(15), "
     "uit_email string(50), adm_naam string(50), adm_telefoon string(15), adm_email string(50)"},
};

// Copies the connection's last error into fout when the caller asked for it. It always returns
// false, so it can end an expression such as "ok || fout_(db, fout)".
bool fout_(LocalDatabase& db, QString* fout)
{
    if (fout)
        *fout = db.lastError();
    return false;
}

} // namespace

QStringList tabellen()
{
    QStringList uit;
    // The order follows projectTabellen, which is also the order aanmaken creates the tables in.
    for (const Tabel& t : projectTabellen)
        uit << QString::fromLatin1(t.naam);
    return uit;
}

bool aanmaken(LocalDatabase& db, const QString& pad, QString* fout)
{
    // The connection is closed before the file at pad is created, and only afterwards reopened on
    // the new file.
    db.close();
    if (!LocalDatabase::createDatabaseFile(pad, fout))
        return false;
    if (!db.open(pad, fout))
        return false;
    // All CREATE TABLE statements share this transaction. A failing statement returns before
    // commit is reached.
    LocalDatabase::Transaction transactie(db);
    for (const Tabel& t : projectTabellen)
        if (!db.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                         .arg(QLatin1String(t.naam), QLatin1String(t.kolommen))))
            return fout_(db, fout);
    // A successful commit gives true; otherwise fout_ reports the last error and gives false.
    return transactie.commit() || fout_(db, fout);
}

bool controleer_tabel_aannemers(LocalDatabase& db, QString* fout)
{
    // An existing aannemers table is left as it is, whatever its columns.
    if (db.hasTable(QStringLiteral("aannemers")))
        return true;
    return db.exec(QStringLiteral("CREATE TABLE aannemers (id autoinc, aannemer_id string(5))")) ||
           fout_(db, fout);
}

} // namespace projectdatabase
