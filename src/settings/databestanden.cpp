/*
 * Describes the shared databases of a profile's data folder as tables of "name type" columns,
 * turns them into CREATE TABLE statements plus the seed rows of the building types, and builds a
 * database from those statements. maakDatabase writes into a ".nieuw" file beside the target and
 * runs every statement on the caller's LocalDatabase. Only then does it rename that file over the
 * target, after clearing the target's journal files. On any failure the new file and its side
 * files are removed, and the reason goes to the optional error string. The auto-headings file is
 * written on its own through QSaveFile.
 */
#include "databestanden.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

#include "common/tekst_datum.h"

namespace databestanden {

namespace {

// Converts each UTF-8 column description in the given order, which is also the order in which the
// columns are created.
QStringList kolommen(std::initializer_list<const char*> lijst)
{
    QStringList uit;
    for (const char* k : lijst)
        uit.append(QString::fromUtf8(k));
    return uit;
}

// The files SQLite keeps beside a database while it writes.
const QStringList bijbestanden = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                  QStringLiteral("-shm")};

// Removes the file and its three possible side files; a file that is not there is simply not
// removed, and no failure is reported.
void verwijderMetBijbestanden(const QString& pad)
{
    QFile::remove(pad);
    for (const QString& achtervoegsel : bijbestanden)
        QFile::remove(pad + achtervoegsel);
}

// Stores the reason only when the caller passed a place for it, and always returns false, so a
// failure path can end with return mislukt(...).
bool mislukt(QString* fout, const QString& tekst)
{
    if (fout)
        *fout = tekst;
    return false;
}

} // namespace

// The file name inside the data folder; only the staff database uses ".db". A value outside the
// listed cases falls through to an empty name.
QString bestandsnaam(Database database)
{
    switch (database) {
    case Database::Projectenbestand:
        return QStringLiteral("projectenbestand.dba");
    case Database::Vragenbestand:
        return QStringLiteral("standaard_vragen.dba");
    case Database::Bouwtypesbestand:
        return QStringLiteral("bouwtypes.dba");
    case Database::Prijzenbestand:
        return QStringLiteral("prijzenbestand.dba");
    case Database::Personeelsbestand:
        return QStringLiteral("personeelsbestand.db");
    }
    return {};
}

QString pad(const QString& profielmap, Database database)
{
    // The fixed "/data/" part adds its own slash, so a profile folder that ends in a separator
    // yields a doubled separator, which tekst::geschoonde takes out.
    return tekst::geschoonde(profielmap + QStringLiteral("/data/") + bestandsnaam(database));
}

QString autokoppenPad(const QString& profielmap)
{
    return tekst::geschoonde(profielmap + QStringLiteral("/data/autokoppen.wiz"));
}

// Shared by the projects register's table list and by code that adds this table to an existing
// register on its own, so both create the same columns.
Tabel koppelingTabel()
{
    return {QStringLiteral("koppeling"),
            kolommen({"id autoinc", "id_aannemer string(12)", "id_onderaannemer string(12)"})};
}

QList<Tabel> tabellen(Database database)
{
    switch (database) {
    case Database::Projectenbestand:
        return {
            {QStringLiteral("projecten"),
             kolommen({"project_id string(7)", "project_no string(10)", "bouwtype string(40)",
                       "naam string(75)", "adres string(50)", "postcode string(7)",
                       "plaats string(75)", "opdrachtgever string(50)",
                       "opdrachtgever_id string(10)", "architect string(50)",
                       "architect_id string(10)", "constructeur string(50)",
                       "constructeur_id string(10)", "datum_aanbesteding string(10)",
                       "datum_binnen string(10)", "calculator string(50)"})},
            {QStringLiteral("uitslag"),
             kolommen({"project_id string(7)", "volgno string(3)", "naam string(75)",
                       "plaats string(75)", "bedrag string(12)", "verschil_€ string(12)",
                       "verschil_% string(12)", "oa_id string(10)"})},
            {QStringLiteral("adressen"),
             kolommen({"id autoinc", "beroep string(15)", "naam string(75)", "adres string(75)",
                       "postcode string(10)", "plaats string(75)", "telefoon string(15)",
                       "email string(75)", "contact string(75)", "mobiel string(15)"})},
            koppelingTabel(),
            {QStringLiteral("archief"),
             kolommen({"id autoinc", "project_id string(10)", "datum_aanbesteding string(10)",
                       "stb_kode string(15)", "oa_id string(10)", "offertekode string(10)",
                       "volgno string(4)", "naam string(75)", "bedrag string(10)",
                       "verschil string(10)", "percentage string(6)", "oa_percentage string(6)",
                       "ep_percentage string(6)", "kp_percentage string(6)",
                       "bouwtype string(40)"})},
            {QStringLiteral("planningdetails"),
             kolommen({"project_id string(7)", "omschrijving string(75)", "datum string(10)",
                       "notitie memo"})},
            {QStringLiteral("weekends_werken"),
             kolommen({"project_id string(7)", "datum string(10)"})},
        };
    case Database::Vragenbestand:
        return {
            {QStringLiteral("vragen"),
             kolommen({"volgno integer", "stabukode string(20)", "stabuomschrijving string(100)",
                       "regelkode string(20)", "regelomschrijving string(100)",
                       "regelhoeveelheid string(10)", "regeleenheid string(10)"})}};
    case Database::Bouwtypesbestand:
        return {{QStringLiteral("bouwtypes"),
                 kolommen({"standaard string(1)", "bouwtype string(40)"})}};
    case Database::Prijzenbestand:
        return {{QStringLiteral("prijzen"),
                 kolommen({"id autoinc", "kode string(20)", "aktiviteit string(50)",
                           "omschrijving string(60)", "hoeveelheid string(15)", "eenheid string(7)",
                           "ehp string(10)", "datum date", "project_naam string(75)",
                           "oa_naam string(75)", "project_id string(8)", "oa_id string(10)",
                           "notitie memo"})}};
    case Database::Personeelsbestand:
        return {
            {QStringLiteral("tabel"),
             kolommen({"keyveld autoinc", "functie string(70)", "naam string(70)",
                       "telefoon string(14)", "mobiel string(14)", "fax string(14)",
                       "e_mail string(70)", "fotos graphic"})},
            {QStringLiteral("hoofding"), kolommen({"hoofding memo"})},
        };
    }
    // Only reached for a value outside the enum; no tables then means statements() yields no
    // CREATE statements.
    return {};
}

QString createTable(const Tabel& tabel)
{
    // Names are quoted: "verschil_%" is no plain SQL name.
    QStringList delen;
    for (const QString& kolom : tabel.kolommen) {
        // Each column is split at its first space: the name before it is quoted and the type after
        // it is kept. "verschil_% string(12)" becomes "\"verschil_%\" string(12)".
        const qsizetype spatie = kolom.indexOf(QLatin1Char(' '));
        delen.append(QLatin1Char('"') + kolom.left(spatie) + QLatin1Char('"') + kolom.mid(spatie));
    }
    return QStringLiteral("CREATE TABLE \"%1\" (%2)")
        .arg(tabel.naam, delen.join(QStringLiteral(", ")));
}

// Tables come first, so the bouwtypes seed rows find their table; each CREATE statement carries no
// bound values.
QList<LocalStatement> statements(Database database)
{
    QList<LocalStatement> lijst;
    for (const Tabel& tabel : tabellen(database))
        lijst.append({createTable(tabel), {}, {}});
    if (database == Database::Bouwtypesbestand) {
        // The standard list; "1" marks the default type.
        const char* const types[] = {"nieuwbouw",  "verbouw",       "restauratie",
                                     "woningbouw", "industriebouw", "hallenbouw"};
        // Only the first type, nieuwbouw, gets standaard "1"; the other five get "0".
        bool eerste = true;
        for (const char* type : types) {
            lijst.append(
                {QStringLiteral("INSERT INTO bouwtypes (standaard, bouwtype) VALUES (?, ?)"),
                 {eerste ? QStringLiteral("1") : QStringLiteral("0"), QString::fromUtf8(type)},
                 {}});
            eerste = false;
        }
    }
    return lijst;
}

bool maakDatabase(LocalDatabase& db, const QString& pad, const QList<LocalStatement>& statements,
                  QString* fout)
{
    // The handle is closed first so it can be opened on the new file; it is closed again before
    // returning on every path.
    db.close();
    // Building under pad + ".nieuw" keeps the existing file intact until the final rename.
    const QString nieuw = pad + QStringLiteral(".nieuw");
    QString reden;
    if (!LocalDatabase::createDatabaseFile(nieuw, &reden))
        return mislukt(fout, reden);
    // If either step failed and left reden empty, the handle's lastError supplies the reason.
    const bool gemaakt = db.open(nieuw, &reden) && db.execAll(statements);
    if (!gemaakt && reden.isEmpty())
        reden = db.lastError();
    // Closed before the new file is removed or renamed, so the handle no longer holds it.
    db.close();
    if (!gemaakt) {
        verwijderMetBijbestanden(nieuw);
        return mislukt(fout, reden);
    }
    // A journal left beside the old file would be played back into the new one.
    for (const QString& achtervoegsel : bijbestanden)
        QFile::remove(pad + achtervoegsel);
    // std::filesystem::rename replaces an existing target, whereas QFile::rename fails when the
    // target exists. The paths are passed in the local 8-bit file-name encoding.
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(nieuw).toStdString()),
                            std::filesystem::path(QFile::encodeName(pad).toStdString()), ec);
    // Here the old file stays (its journal files already removed) and only the new one is deleted.
    if (ec) {
        verwijderMetBijbestanden(nieuw);
        return mislukt(fout, QStringLiteral("Het bestand %1 kan niet vervangen worden: %2")
                                 .arg(QDir::toNativeSeparators(pad),
                                      QString::fromLocal8Bit(ec.message().c_str())));
    }
    return true;
}

bool maak(Database database, LocalDatabase& db, const QString& pad, QString* fout)
{
    return maakDatabase(db, pad, statements(database), fout);
}

bool maakAutokoppenbestand(const QString& pad, QString* fout)
{
    // QSaveFile writes to a temporary file that commit() moves into place, so a failed write
    // leaves any earlier file as it was.
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return mislukt(fout, bestand.errorString());
    // The marker line with CR LF is 19 bytes. After a short write commit is not reached, and the
    // QSaveFile discards its temporary file when it goes out of scope.
    const QByteArray regel("autokoppenbestand\r\n");
    if (bestand.write(regel) != regel.size() || !bestand.commit())
        return mislukt(fout, bestand.errorString());
    return true;
}

} // namespace databestanden
