#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "localdatabase.h"

// The shared databases of a profile's data folder (<profile folder>/data): their file names,
// their tables and columns, their first rows, and how each one is made. Used by the
// data-storage creators of the general settings screen and by the main window's checks at
// first activation.
namespace databestanden {

enum class Database {
    Projectenbestand,  // projects register, projectenbestand.dba
    Vragenbestand,     // standard questions, standaard_vragen.dba
    Bouwtypesbestand,  // building types, bouwtypes.dba
    Prijzenbestand,    // remembered unit prices, prijzenbestand.dba
    Personeelsbestand, // staff with photos, personeelsbestand.db
};

// One table: its name and its columns as "name type" in the program's column types
// (string(n), autoinc, integer, memo, date, graphic).
struct Tabel {
    QString naam;
    QStringList kolommen;
};

QString bestandsnaam(Database database);
// <profile folder>/data/<file name>, with doubled separators removed.
QString pad(const QString& profielmap, Database database);
// <profile folder>/data/autokoppen.wiz, with doubled separators removed.
QString autokoppenPad(const QString& profielmap);

// The tables of a database in the order they are made.
QList<Tabel> tabellen(Database database);
// The contractor-link table of the projects register, also added on its own to a register
// made by an older version.
Tabel koppelingTabel();
// "CREATE TABLE "naam" (kolom type, ...)" in the program's column types.
QString createTable(const Tabel& tabel);
// Every statement that makes the database: its tables, then its first rows (bound values).
QList<LocalStatement> statements(Database database);

// Makes the database at path with the statements, on db (which is left closed). The new file
// is built beside the target and put in its place only once every statement has run, so a
// failure leaves the file that was there (or none) and no half-made database. False with
// the reason in *fout.
bool maakDatabase(LocalDatabase& db, const QString& pad, const QList<LocalStatement>& statements,
                  QString* fout = nullptr);
bool maak(Database database, LocalDatabase& db, const QString& pad, QString* fout = nullptr);

// Writes the auto-headings file: the one marker line "autokoppenbestand". An existing file
// is replaced. False with the reason in *fout.
bool maakAutokoppenbestand(const QString& pad, QString* fout = nullptr);

} // namespace databestanden
