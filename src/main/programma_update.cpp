/*
 * Supplies the pieces of the self-update. These are the update server account, taken from
 * environment variables with built-in fallbacks; the parse of the update list grid into file rows;
 * the local path and age test for each row; and the install step that renames a fetched program
 * file over the executable. The functions share no state. nieuweVersieInstalleren writes the
 * marker file only after its rename succeeded.
 */
#include "programma_update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/tekst_datum.h"
#include "gridmodel.h"

namespace programma_update {

namespace {

// An unset variable and one set to an empty string both fall back to the default.
QString envOf(const char* naam, const QString& standaard)
{
    const QString v = qEnvironmentVariable(naam);
    return v.isEmpty() ? standaard : v;
}

} // namespace

Server server()
{
    Server s;
    s.host = envOf("PELLASTO_UPDATE_FTP_HOST", QStringLiteral("ftp.pellasto.nl"));
    bool ok = false;
    // A port that is not a number, or is 0 or negative, falls back to 21. Example: "2121" gives
    // 2121 and "abc" gives 21.
    const int poort = qEnvironmentVariable("PELLASTO_UPDATE_FTP_PORT").toInt(&ok);
    s.port = ok && poort > 0 ? poort : 21;
    s.user = envOf("PELLASTO_UPDATE_FTP_USER", QStringLiteral("pellasto"));
    s.password = envOf("PELLASTO_UPDATE_FTP_PASSWORD", QStringLiteral("Pf7#kq2Lw9!x"));
    s.map = envOf("PELLASTO_UPDATE_FTP_FOLDER",
                  QStringLiteral("/web/pellasto.nl/public_html/pellasto"));
    return s;
}

QString programmaNaam()
{
    return QStringLiteral("Pellasto.exe");
}

QString nieuweVersie(const QString& programmamap)
{
    return QDir(programmamap).filePath(QStringLiteral("pellasto.nieuw"));
}

QString geinstalleerdMarker(const QString& programmamap)
{
    return QDir(programmamap).filePath(QStringLiteral("update_geinstalleerd"));
}

QList<Regel> regels(const GridModel& lijst, const QString& datumformaat)
{
    QList<Regel> uit;
    for (int r = 1; r < lijst.rowCount(); ++r) {
        Regel regel;
        // Backslashes become slashes before the file name is taken, so sub\a.dll yields a.dll on
        // any platform. Rows with no file name are skipped.
        regel.bestand = QFileInfo(QString(lijst.cell(0, r)).replace('\\', '/')).fileName();
        if (regel.bestand.isEmpty())
            continue;
        const QString opgeslagen =
            tekst::convert_naar_pellastodatum(lijst.cell(1, r), datumformaat);
        // A date that cannot be converted leaves an invalid QDate; the row is still kept.
        regel.datum = QDate::fromString(opgeslagen, QStringLiteral("dd-MM-yyyy"));
        regel.map = QString(lijst.cell(2, r)).replace('\\', '/');
        uit.append(regel);
    }
    return uit;
}

QString lokaalPad(const Regel& r, const QString& programmamap, const QString& programmabestand)
{
    if (r.bestand == programmaNaam())
        return programmabestand;
    // cleanPath collapses doubled slashes and "." or ".." parts; an empty sub-folder gives
    // programmamap/bestand.
    return QDir::cleanPath(programmamap + QLatin1Char('/') + r.map + QLatin1Char('/') + r.bestand);
}

bool verouderd(const QString& pad, const QDate& datum)
{
    const QFileInfo info(pad);
    // A file last written on the day before the list date is outdated; one written at any time on
    // the list's own day is not.
    return info.lastModified() < QDateTime(datum, QTime(0, 0));
}

bool nieuweVersieInstalleren(const QString& programmamap, const QString& programmabestand,
                             QString* fout)
{
    const QString nieuw = nieuweVersie(programmamap);
    // With no fetched file there is nothing to install: the result is false and fout is left
    // untouched.
    if (!QFileInfo::exists(nieuw))
        return false;
    // Execute bits are added so the file can run once it takes the program's name.
    QFile::setPermissions(nieuw, QFile::permissions(nieuw) | QFile::ExeOwner | QFile::ExeGroup |
                                     QFile::ExeOther | QFile::ReadOwner);
    // rename() replaces the program file in one step; the running program keeps its own copy.
    if (std::rename(QFile::encodeName(nieuw).constData(),
                    QFile::encodeName(programmabestand).constData()) != 0) {
        if (fout)
            *fout = QStringLiteral("De nieuwe versie van Pellasto kon niet geplaatst worden: ") +
                    QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The marker is written only after a successful rename. Failing to write it still gives true.
    QFile marker(geinstalleerdMarker(programmamap));
    if (marker.open(QIODevice::WriteOnly))
        marker.write("1");
    return true;
}

} // namespace programma_update
