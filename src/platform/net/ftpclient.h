#pragma once

#include "netclient.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

// FTP client on one account, in passive mode. The log-on happens with the first request
// (or connectToHost()) and the connection stays open until disconnectFromHost().
//
// Remote names and folders are paths: "a/b" is relative to the current folder, "/a/b"
// starts at the server's root. Names may hold blanks and signs such as "#".
class FtpClient : public NetClient {
public:
    struct Account {
        QString host;
        int port = 21;
        QString user;
        QString password;
    };

    FtpClient();
    explicit FtpClient(const Account& account);

    void setAccount(const Account& account);
    const Account& account() const { return m_account; }

    // Connects and logs on.
    bool connectToHost();

    // Changes the current folder; the folder must exist. On failure the current folder
    // stays as it was.
    bool changeFolder(const QString& folder);
    // The current folder ("" is the folder the account starts in).
    QString currentFolder() const { return m_folder; }

    // The whole file into memory.
    bool download(const QString& remoteName, QByteArray& data);
    // The file to localPath. It is written under a temporary name and renamed into place
    // only when complete, so a failed or cancelled download leaves an existing file as it
    // was.
    bool downloadToFile(const QString& remoteName, const QString& localPath);
    // The file's modification time on the server (UTC); invalid when it cannot be read.
    QDateTime modificationTime(const QString& remoteName);
    // Names of the entries of a folder (default: the current folder).
    bool listFolder(QStringList& names, const QString& folder = QString());
    // Stores a local file under remoteName, replacing a file of that name.
    bool upload(const QString& localPath, const QString& remoteName);
    // Deletes a remote file.
    bool remove(const QString& remoteName);

private:
    // The absolute or relative path of name against the current folder, percent-encoded
    // for the request; empty (with the error set) for a name no server may receive.
    bool encodePath(const QString& name, QByteArray& encoded);
    QString resolve(const QString& name) const;
    QByteArray urlFor(const QByteArray& encodedPath) const;

    Account m_account;
    QString m_folder;
};
