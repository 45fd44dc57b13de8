#pragma once

#include <QString>
#include <QStringList>

class LocalDatabase;

// The project database: one file per project with the project's record, its tender result,
// its planning dates and the stored state of the project screens.
namespace projectdatabase {

// The tables a new project database gets, in creation order.
QStringList tabellen();

// Creates the project database file at pad with its tables (an existing file is replaced).
// The connection is left on the new file.
bool aanmaken(LocalDatabase& db, const QString& pad, QString* fout = nullptr);

// Adds the contractor-link table to a project database made before it existed.
bool controleer_tabel_aannemers(LocalDatabase& db, QString* fout = nullptr);

} // namespace projectdatabase
