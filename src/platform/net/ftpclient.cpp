/*
 * Carries out FTP operations on one account, each built the same way: begin() on the shared
 * engine, a URL from the account and a path resolved against the current folder, the log-on, the
 * options of that operation, then run(). encodePath() refuses paths with line breaks or NUL and
 * sets the error. The current folder is kept only in m_folder and applied by building every URL
 * from it, so the server's own working folder is never relied on.
 */
#include "ftpclient.h"

#include "curlengine.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace {

constexpr int defaultConnectTimeoutMs = 30000;
constexpr int defaultReadTimeoutMs = 60000;

} // namespace

// 30 s to connect and 60 s without data.
FtpClient::FtpClient() : NetClient(defaultConnectTimeoutMs, defaultReadTimeoutMs) {}

FtpClient::FtpClient(const Account& account) : FtpClient()
{
    m_account = account;
}

void FtpClient::setAccount(const Account& account)
{
    // disconnectFromHost() is called while the old account is still set; the folder belonged to
    // the old server and is cleared.
    disconnectFromHost();
    m_account = account;
    m_folder.clear();
}

QString FtpClient::resolve(const QString& name) const
{
    // Example: with current folder "a/b", "../c" gives "a/c" and "/x" gives "/x"; with no current
    // folder, "a/./b" gives "a/b".
    if (name.startsWith(QLatin1Char('/')) || m_folder.isEmpty())
        return QDir::cleanPath(name);
    return QDir::cleanPath(m_folder + QLatin1Char('/') + name);
}

bool FtpClient::encodePath(const QString& path, QByteArray& encoded)
{
    // A line break would end the FTP command and start another one.
    if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n')) ||
        path.contains(QChar(0))) {
        setError(QStringLiteral("Ongeldige naam op de server: ") + path);
        return false;
    }
    QByteArrayList segments;
    // Empty segments are skipped, so "a//b" gives "a/b"; each segment is encoded on its own, so
    // "my file#1" becomes "my%20file%231".
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        segments.append(QUrl::toPercentEncoding(segment));
    // "%2F" is a first folder "/": the path then starts at the server's root.
    encoded = path.startsWith(QLatin1Char('/')) ? QByteArray("%2F/") : QByteArray();
    // Example: "/pub/a b" becomes "%2F/pub/a%20b", while "pub/a" stays "pub/a".
    encoded += segments.join('/');
    return true;
}

QByteArray FtpClient::urlFor(const QByteArray& encodedPath) const
{
    // A port of 0 or less falls back to 21.
    const int port = m_account.port > 0 ? m_account.port : 21;
    return CurlEngine::url("ftp", m_account.host, port, encodedPath);
}

bool FtpClient::connectToHost()
{
    if (!begin())
        return false;
    engine().setUrl(urlFor(QByteArray()));
    engine().setLogin(m_account.user, m_account.password);
    // With NOBODY on the bare server URL, libcurl logs on without transferring anything.
    curl_easy_setopt(engine().handle(), CURLOPT_NOBODY, 1L);
    return run();
}

bool FtpClient::changeFolder(const QString& folder)
{
    const QString path = resolve(folder);
    QByteArray encoded;
    if (!begin() || !encodePath(path, encoded))
        return false;
    // libcurl treats a URL ending in "/" as a folder, so it changes into it, failing when it is
    // missing, instead of fetching a file.
    if (!encoded.isEmpty() && !encoded.endsWith('/'))
        encoded += '/';
    engine().setUrl(urlFor(encoded));
    engine().setLogin(m_account.user, m_account.password);
    curl_easy_setopt(engine().handle(), CURLOPT_NOBODY, 1L);
    if (!run())
        return false;
    // m_folder changes only after success; "." is stored as "", the start folder.
    m_folder = path == QLatin1String(".") ? QString() : path;
    return true;
}

bool FtpClient::download(const QString& remoteName, QByteArray& data)
{
    QByteArray encoded;
    if (!begin() || !encodePath(resolve(remoteName), encoded))
        return false;
    QByteArray received;
    engine().setUrl(urlFor(encoded));
    engine().setLogin(m_account.user, m_account.password);
    engine().setSink([&received](const char* bytes, size_t size) {
        received.append(bytes, qsizetype(size));
        return true;
    });
    if (!run())
        return false;
    // data is replaced only on success, so after a failure the caller's array is as it was.
    data = received;
    return true;
}

bool FtpClient::downloadToFile(const QString& remoteName, const QString& localPath)
{
    QByteArray encoded;
    if (!begin() || !encodePath(resolve(remoteName), encoded))
        return false;
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(QStringLiteral("Het bestand %1 kan niet worden aangemaakt (%2)")
                     .arg(QDir::toNativeSeparators(localPath), file.errorString()));
        return false;
    }
    engine().setUrl(urlFor(encoded));
    engine().setLogin(m_account.user, m_account.password);
    // A failed write is reported through failLocally(), so the error names the local file;
    // returning false stops the transfer.
    engine().setSink([this, &file, &localPath](const char* bytes, size_t size) {
        if (file.write(bytes, qint64(size)) == qint64(size))
            return true;
        engine().failLocally(QStringLiteral("Het bestand %1 kon niet worden geschreven (%2)")
                                 .arg(QDir::toNativeSeparators(localPath), file.errorString()));
        return false;
    });
    if (!run()) {
        // The temporary file is discarded and nothing is written to localPath.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(QStringLiteral("Het bestand %1 kon niet worden geschreven (%2)")
                     .arg(QDir::toNativeSeparators(localPath), file.errorString()));
        return false;
    }
    return true;
}

QDateTime FtpClient::modificationTime(const QString& remoteName)
{
    QByteArray encoded;
    if (!begin() || !encodePath(resolve(remoteName), encoded))
        return QDateTime();
    engine().setUrl(urlFor(encoded));
    engine().setLogin(m_account.user, m_account.password);
    curl_easy_setopt(engine().handle(), CURLOPT_NOBODY, 1L);
    // FILETIME asks for the modification time with the NOBODY request; it stays -1 when the server
    // gives none.
    curl_easy_setopt(engine().handle(), CURLOPT_FILETIME, 1L);
    if (!run())
        return QDateTime();
    curl_off_t seconds = -1;
    curl_easy_getinfo(engine().handle(), CURLINFO_FILETIME_T, &seconds);
    if (seconds < 0) {
        setError(QStringLiteral("De server geeft de wijzigingsdatum van %1 niet").arg(remoteName));
        return QDateTime();
    }
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}

bool FtpClient::listFolder(QStringList& names, const QString& folder)
{
    QByteArray encoded;
    if (!begin() || !encodePath(resolve(folder), encoded))
        return false;
    if (!encoded.isEmpty() && !encoded.endsWith('/'))
        encoded += '/';
    QByteArray listing;
    engine().setUrl(urlFor(encoded));
    engine().setLogin(m_account.user, m_account.password);
    // DIRLISTONLY asks for bare names instead of the long listing.
    curl_easy_setopt(engine().handle(), CURLOPT_DIRLISTONLY, 1L);
    engine().setSink([&listing](const char* bytes, size_t size) {
        listing.append(bytes, qsizetype(size));
        return true;
    });
    if (!run())
        return false;
    names.clear();
    for (QByteArray line : listing.split('\n')) {
        // trimmed() also drops the "\r" of CRLF line ends: "pub/a.txt\r" yields "a.txt".
        line = line.trimmed();
        // Some servers give paths; only the name counts.
        const QString name = QString::fromUtf8(line.mid(line.lastIndexOf('/') + 1));
        if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    return true;
}

bool FtpClient::upload(const QString& localPath, const QString& remoteName)
{
    QByteArray encoded;
    if (!begin() || !encodePath(resolve(remoteName), encoded))
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("Het bestand %1 kan niet worden geopend (%2)")
                     .arg(QDir::toNativeSeparators(localPath), file.errorString()));
        return false;
    }
    engine().setUrl(urlFor(encoded));
    engine().setLogin(m_account.user, m_account.password);
    // QFile::read returns -1 on a read error, which readBody() turns into an abort with its read
    // error text.
    engine().setSource([&file](char* buf, size_t size) { return file.read(buf, qint64(size)); },
                       file.size());
    return run();
}

bool FtpClient::remove(const QString& remoteName)
{
    const QString path = resolve(remoteName);
    // Example: "a/b/c.txt" gives name "c.txt" and folder "a/b/"; "c.txt" gives folder "", the
    // server's start folder.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QString folder = slash < 0 ? QString() : path.left(slash + 1);
    QByteArray encoded;
    // The full path is encoded only to refuse a line break in the name, which goes into the DELE
    // command as plain text; encoded is then replaced by the folder.
    if (!begin() || !encodePath(path, encoded) || !encodePath(folder, encoded))
        return false;
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        setError(QStringLiteral("Ongeldige naam op de server: ") + remoteName);
        return false;
    }
    if (!encoded.isEmpty() && !encoded.endsWith('/'))
        encoded += '/';
    // Log on and change to the folder without a transfer, then delete the file there.
    engine().setUrl(urlFor(encoded));
    engine().setLogin(m_account.user, m_account.password);
    curl_easy_setopt(engine().handle(), CURLOPT_NOBODY, 1L);
    // POSTQUOTE commands run after the empty transfer, in the folder the URL changed into; the
    // name goes as raw UTF-8, not percent-encoded.
    engine().setList(CURLOPT_POSTQUOTE, {"DELE " + name.toUtf8()});
    return run();
}
