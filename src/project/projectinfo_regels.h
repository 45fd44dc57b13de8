#pragma once

#include <QString>
#include <QStringList>

class GridModel;

// Rules of the project information screen that need no widget: where the base folder of a
// project lies, which known places match a typed place, and how the extra-bookmark grid is
// filled from the bookmark settings and the project's stored values.
namespace projectinfo_regels {

// The base folder of the project whose database is at databasepad, with a trailing "/".
// The project folder is the base folder plus the folder-safe project name, so when the
// database's own folder carries that name the base folder is the folder above it. Otherwise
// the path up to the first occurrence of the stored name; empty when the name does not occur.
QString basismap(const QString& databasepad, const QString& projectnaam);

// The text with the letters a to z made upper case; every other character stays as it is.
QString hoofdletters_az(const QString& tekst);

// The places, in their order, that contain the typed text, compared after hoofdletters_az.
QStringList passende_plaatsen(const QStringList& plaatsen, const QString& getypt);

// Fills the extra-bookmark grid: the data rows are emptied, there is one row per entry of the
// bookmark settings (at least one data row), column 0 takes the name and column 1 the value
// of the settings ("[leeg]" stands for empty); then every project line "name~value" whose
// name is in column 0 puts its value in column 1. Project names the settings do not list are
// dropped; lines with a blank name are skipped. Line breaks escaped by extra_regels are
// restored.
void extra_vullen(GridModel& extra, const QStringList& sectieregels,
                  const QStringList& projectregels);

// The grid's bookmark values as project lines "name~value", for the rows with a name. A line
// break inside a name or value is escaped as in the grid cell file, so that every bookmark
// stays one line of the stored text.
QStringList extra_regels(const GridModel& extra);

// Puts the value of the bookmark "laagste_inschrijver" into the grid: in the row of that name,
// else in the last data row without a name, else in a row added at the end.
void laagste_inschrijver_zetten(GridModel& extra, const QString& waarde);

} // namespace projectinfo_regels
