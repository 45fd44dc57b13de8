#pragma once

#include <QString>

// Paths inside a profile folder. Stored paths may come from the earlier Windows version
// ("C:\...\adressen.dba"), so both kinds of separator count.
namespace profielpaden {

// The file name of a stored path: the text after its last "\" or "/".
QString bestandsnaam(const QString& pad);
// <map>/<naam> with the platform's separators.
QString inMap(const QString& map, const QString& naam);
// The general profile file of the standard profile of a profile folder.
QString algemeen_bestand(const QString& profielmap);

} // namespace profielpaden
