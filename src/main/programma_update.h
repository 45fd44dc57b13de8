#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class GridModel;

// The program's self-update: the update list of the update server and where its files go.
namespace programma_update {

// One row of the update list: file name, date of the current version, sub-folder.
struct Regel {
    QString bestand;
    QDate datum;
    QString map;
};

// The fixed update server account; the environment (PELLASTO_UPDATE_FTP_HOST, _PORT, _USER,
// _PASSWORD, _FOLDER) overrides each value.
struct Server {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString map; // the update folder on the server
};
Server server();

// The name under which the list names the program file.
QString programmaNaam();
// The new program file is fetched next to the program under this name and put in place at the
// next start; the marker tells that start that an update was just installed.
QString nieuweVersie(const QString& programmamap);
QString geinstalleerdMarker(const QString& programmamap);

// Rows 1 and on of the list in the grid (row 0 holds the headers). A date is read in the given
// short date format; a row whose date cannot be read gets an invalid date.
QList<Regel> regels(const GridModel& lijst, const QString& datumformaat);

// The local file of a row; the program file row stands for this program's own executable.
QString lokaalPad(const Regel& r, const QString& programmamap, const QString& programmabestand);

// A local file is outdated when it was last written before the start of the list's day.
bool verouderd(const QString& pad, const QDate& datum);

// Puts a fetched new program file in place of the program file. True when it replaced it.
bool nieuweVersieInstalleren(const QString& programmamap, const QString& programmabestand,
                             QString* fout);

} // namespace programma_update
