// The update check at the first activation: the update list of the update server, the change
// log and every outdated file. An outdated program file is fetched next to the program and put
// in place at the next start.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "apppaths.h"
#include "dialogs.h"
#include "ftpclient.h"
#include "gridfiles.h"
#include "gridmodel.h"
#include "programma_update.h"
#include "systemlocale.h"
#include "u_revisie_updates.h"
#include "u_s.h"

namespace pu = programma_update;

// Logs on to the update server with the account programma_update supplies and fetches the update
// list into the grid. It counts the listed files that are missing locally or that pu::verouderd
// reports as outdated, and asks the user only when that count is above zero. On consent it fetches
// revisie.txt, then every other outdated file, and handles the program file last, storing it at
// the path pu::nieuweVersie gives. Failures per file are collected and shown together at the end,
// so one failed file does not stop the others.
void Tf_s::updates_kontrole()
{
    const pu::Server server = pu::server();
    FtpClient::Account account;
    account.host = server.host;
    account.port = server.port;
    account.user = server.user;
    account.password = server.password;
    IdFTP1->setAccount(account);
    IdFTP1->setConnectTimeout(15000);
    if (!IdFTP1->connectToHost()) {
        Dialogs::error(QStringLiteral("Pellasto kan geen verbinding maken met de ftp server"),
                       this);
        return;
    }
    // The guard disconnects on every return below, including the early ones after a failed list
    // download.
    struct Afsluiten {
        FtpClient* ftp;
        ~Afsluiten() { ftp->disconnectFromHost(); }
    } afsluiten{IdFTP1};

    // The list goes to a temporary folder that is removed with werk when the method returns, so it
    // never lands next to the program.
    QTemporaryDir werk;
    const QString lijstbestand = werk.filePath(QStringLiteral("update_files.dat"));
    QString fout;
    if (!IdFTP1->changeFolder(server.map) ||
        !IdFTP1->downloadToFile(QStringLiteral("update_files.dat"), lijstbestand) ||
        !GridFiles::loadCellFile(*grid, lijstbestand, &fout)) {
        Dialogs::error(QStringLiteral("De lijst met updates kon niet gelezen worden:\n\r") +
                           (fout.isEmpty() ? IdFTP1->lastError() : fout),
                       this);
        return;
    }
    const QString programmamap = AppPaths::programFolder();
    const QString programma = AppPaths::programFile();
    const QList<pu::Regel> regels = pu::regels(*grid, SystemLocale::shortDateFormat());
    int aantal = 0;
    // This pass only counts; nothing is fetched before the user agrees.
    for (const pu::Regel& r : regels) {
        const QString pad = pu::lokaalPad(r, programmamap, programma);
        if (!QFileInfo::exists(pad) || pu::verouderd(pad, r.datum))
            ++aantal;
    }
    if (aantal == 0)
        return;
    if (!Dialogs::question(
            QStringLiteral("er zijn updates voor Pellasto.\n\rwilt U deze installeren?"), this))
        return;

    QStringList mislukt;
    // A failed change log is only noted; the file updates still go on.
    if (!IdFTP1->downloadToFile(QStringLiteral("revisie.txt"),
                                QDir(programmamap).filePath(QStringLiteral("revisie.txt"))))
        mislukt << QStringLiteral("revisie.txt: ") + IdFTP1->lastError();
    for (const pu::Regel& r : regels) {
        // The program file is skipped here and handled by the last loop, which writes it to a
        // separate path.
        if (r.bestand == pu::programmaNaam())
            continue;
        const QString pad = pu::lokaalPad(r, programmamap, programma);
        if (QFileInfo::exists(pad) && !pu::verouderd(pad, r.datum))
            continue;
        // The new file is written under a temporary name and only then replaces the old one:
        // a failed download leaves the old file in place.
        QDir().mkpath(QFileInfo(pad).absolutePath());
        if (!IdFTP1->downloadToFile(r.bestand, pad)) {
            mislukt << r.bestand + QStringLiteral(": ") + IdFTP1->lastError();
            continue;
        }
        // The local copy takes the server's modification time rather than the moment of download;
        // when the server gives no valid time, the download time stays.
        const QDateTime servertijd = IdFTP1->modificationTime(r.bestand);
        if (servertijd.isValid()) {
            QFile f(pad);
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(servertijd, QFileDevice::FileModificationTime);
        }
    }
    // A new version is fetched only when the program file exists and is outdated; the program file
    // itself is not written.
    for (const pu::Regel& r : regels) {
        if (r.bestand != pu::programmaNaam() || !QFileInfo::exists(programma) ||
            !pu::verouderd(programma, r.datum))
            continue;
        if (!IdFTP1->downloadToFile(r.bestand, pu::nieuweVersie(programmamap))) {
            mislukt << r.bestand + QStringLiteral(": ") + IdFTP1->lastError();
            continue;
        }
        Dialogs::information(
            QStringLiteral("Er is een nieuwe versie van Pellasto opgehaald\n\r"
                           "deze wordt gebruikt vanaf de volgende start van Pellasto"),
            this);
    }
    if (!mislukt.isEmpty())
        Dialogs::error(QStringLiteral("De volgende bestanden konden niet bijgewerkt worden:\n\r") +
                           mislukt.join(QStringLiteral("\n\r")),
                       this);
}

// The screen lives only for the modal run, and the global pointer is reset afterwards so it never
// points at a deleted screen.
void Tf_s::revisiescherm_tonen()
{
    f_revisie_updates = new Tf_revisie_updates(this);
    Dialogs::execModal(f_revisie_updates);
    delete f_revisie_updates;
    f_revisie_updates = nullptr;
}
