/*
 * Builds and splits paths inside profile folders.
 */
#include "profielpaden.h"

#include <QDir>

namespace profielpaden {

QString bestandsnaam(const QString& pad)
{
    // For "C:\data\adressen.dba" the last "\" is at 7, which gives "adressen.dba"; with no
    // separator both searches give -1 and the whole path comes back.
    const qsizetype i = qMax(pad.lastIndexOf(QLatin1Char('\\')), pad.lastIndexOf(QLatin1Char('/')));
    return pad.mid(i + 1);
}

QString inMap(const QString& map, const QString& naam)
{
    return QDir::cleanPath(QDir(map).filePath(naam));
}

QString algemeen_bestand(const QString& profielmap)
{
    return inMap(profielmap, QStringLiteral("standaardprofiel_algemene_data.dat"));
}

} // namespace profielpaden
