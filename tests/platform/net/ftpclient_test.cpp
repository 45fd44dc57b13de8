/*
 * Integration tests of FtpClient against a live FTP server whose account comes from environment
 * variables through TestEnv, each test first calling REQUIRE_SERVICE. The server's root is
 * expected to be the local folder named by the test-root variable. RemoteFolder creates and
 * removes folders there directly, and the tests check uploads, deletions and timestamps by reading
 * those files. Errors are checked as substrings of lastError(), and names are made unique per run.
 * The last test connects to no server, since the bad name must be refused before sending.
 */
#include <gtest/gtest.h>

#include "ftpclient.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

namespace {

FtpClient::Account account()
{
    // The port is parsed with toInt(), so an unset or non-numeric port variable gives 0.
    return {TestEnv::env("PELLASTO_UPDATE_FTP_HOST"),
            TestEnv::env("PELLASTO_UPDATE_FTP_PORT").toInt(),
            TestEnv::env("PELLASTO_UPDATE_FTP_USER"), TestEnv::env("PELLASTO_UPDATE_FTP_PASSWORD")};
}

QString unique()
{
    // Takes the first 13 characters of the UUID text, two hex groups and the dash between them, to
    // keep names apart between runs.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(13);
}

// Bytes that an ASCII-mode or text transfer would change: line ends, NUL, high bytes.
QByteArray binaryContent(qsizetype size)
{
    QByteArray data(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char("\r\n\0\xff"
                       "ab"[i % 6]);
    return data;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A missing file yields a marker text rather than an empty array, so a comparison with real
    // content fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // ASSERT_TRUE inside a helper only returns from writeFile, so a failed open does not stop the
    // calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// A folder of the test's own on the FTP server, with a blank in its name.
struct RemoteFolder {
    RemoteFolder()
    {
        // The blank in "net " and in "sub dir" makes every remote path this test uses contain
        // spaces.
        name = "net " + unique();
        path = QDir(TestEnv::env("PELLASTO_TEST_FTP_ROOT")).filePath(name);
        // Created through the local file system; the client sees it only because the server's root
        // is this folder.
        QDir().mkpath(path + "/sub dir");
    }
    ~RemoteFolder() { QDir(path).removeRecursively(); }
    QString name;
    QString path;
};

TEST(FtpClient, RoundTripInFoldersWithBlanksAndSigns)
{
    REQUIRE_SERVICE("PELLASTO_UPDATE_FTP_HOST");
    RemoteFolder remote;
    QTemporaryDir local;
    // A file name with blanks, "#" and brackets before the extension.
    const QString name = "57-4-plan #1 (" + unique() + ").pdf";
    const QByteArray content = binaryContent(300 * 1024);
    writeFile(local.filePath("plan.pdf"), content);
    writeFile(remote.path + "/sub dir/other.txt", "x");

    FtpClient ftp(account());
    QList<QPair<qint64, qint64>> progress;
    bool nestedCallRefused = false;
    // Records every (total, done) pair; the nested download is tried once, on the first report,
    // while the upload is still running.
    ftp.setProgressHandler([&](qint64 total, qint64 done) {
        progress.append({total, done});
        // A second request while one runs is refused, and the running one goes on.
        if (progress.size() == 1) {
            QByteArray ignored;
            nestedCallRefused = !ftp.download("other.txt", ignored) && ftp.isBusy();
        }
    });
    ASSERT_TRUE(ftp.connectToHost()) << ftp.lastError().toStdString();
    ASSERT_TRUE(ftp.changeFolder(remote.name)) << ftp.lastError().toStdString();
    ASSERT_TRUE(ftp.changeFolder("sub dir")) << ftp.lastError().toStdString();
    EXPECT_EQ(ftp.currentFolder(), remote.name + "/sub dir");
    // A failed change keeps the current folder, as the check after the error text shows.
    EXPECT_FALSE(ftp.changeFolder("missing"));
    EXPECT_TRUE(ftp.lastError().contains("weigert")) << ftp.lastError().toStdString();
    EXPECT_EQ(ftp.currentFolder(), remote.name + "/sub dir");

    ASSERT_TRUE(ftp.upload(local.filePath("plan.pdf"), name)) << ftp.lastError().toStdString();
    EXPECT_TRUE(nestedCallRefused);
    ASSERT_FALSE(progress.isEmpty());
    // The last report has done equal to total, the full 300 KiB.
    EXPECT_EQ(progress.last(), qMakePair(qint64(content.size()), qint64(content.size())));
    const QString onServer = remote.path + "/sub dir/" + name;
    EXPECT_EQ(readAll(onServer), content);

    QStringList names;
    ASSERT_TRUE(ftp.listFolder(names)) << ftp.lastError().toStdString();
    names.sort();
    EXPECT_EQ(names, QStringList({name, "other.txt"}));
    // A leading "/" makes the path absolute from the server root, where the test folder holds only
    // "sub dir".
    ASSERT_TRUE(ftp.listFolder(names, "/" + remote.name));
    EXPECT_EQ(names, QStringList("sub dir"));

    const QDateTime stamp(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC);
    {
        QFile f(onServer);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The stamp is set on the file directly, so modificationTime must report that time in UTC.
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(ftp.modificationTime(name), stamp);
    EXPECT_FALSE(ftp.modificationTime("missing.pdf").isValid());

    QByteArray data;
    ASSERT_TRUE(ftp.download(name, data)) << ftp.lastError().toStdString();
    EXPECT_EQ(data, content);
    // An absolute path from a fresh connection reaches the same file.
    ftp.disconnectFromHost();
    ASSERT_TRUE(ftp.download("/" + remote.name + "/sub dir/" + name, data));
    EXPECT_EQ(data, content);

    const QString target = local.filePath("copy.pdf");
    writeFile(target, "old");
    ASSERT_TRUE(ftp.downloadToFile(name, target)) << ftp.lastError().toStdString();
    EXPECT_EQ(readAll(target), content);
    // Only plan.pdf and copy.pdf may remain: the old copy is replaced and no temporary file is
    // left beside it.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files).size(), 2); // no temporary left

    ASSERT_TRUE(ftp.remove(name)) << ftp.lastError().toStdString();
    EXPECT_FALSE(QFile::exists(onServer));
    // Deleting the same name again must fail with the server's refusal text.
    EXPECT_FALSE(ftp.remove(name));
    EXPECT_TRUE(ftp.lastError().contains("weigert de opdracht")) << ftp.lastError().toStdString();
    EXPECT_FALSE(ftp.download(name, data));
    EXPECT_TRUE(ftp.lastError().contains("bestaat niet")) << ftp.lastError().toStdString();
}

TEST(FtpClient, FailedOrCancelledDownloadLeavesTheLocalFile)
{
    REQUIRE_SERVICE("PELLASTO_UPDATE_FTP_HOST");
    RemoteFolder remote;
    writeFile(remote.path + "/big.bin", binaryContent(8 * 1024 * 1024));
    QTemporaryDir local;
    const QString target = local.filePath("update_files.dat");

    struct Case {
        const char* what;
        QString remoteName;
        bool cancelByEvent;
        QString error;
    };
    const Case cases[] = {
        {"missing remote file", "missing.dat", false, "bestaat niet"},
        {"cancelled by an event", "big.bin", true, "geannuleerd"},
    };
    for (const Case& c : cases) {
        // Each case starts from a target holding "old" and a fresh client, so the checks
        // afterwards show the failed download left it untouched.
        writeFile(target, "old");
        FtpClient ftp(account());
        ASSERT_TRUE(ftp.changeFolder(remote.name)) << ftp.lastError().toStdString();
        QObject cancelButton;
        bool clicked = false;
        if (c.cancelByEvent) {
            // As a cancel button would: the click arrives as an event while the transfer runs.
            ftp.setProgressHandler([&](qint64, qint64 done) {
                if (done > 0 && !clicked) {
                    clicked = true;
                    // The cancel is posted through the event loop with cancelButton as context, so
                    // it only runs if the transfer processes events while it runs; clicked keeps
                    // it to one post.
                    QTimer::singleShot(0, &cancelButton, [&ftp] { ftp.cancel(); });
                }
            });
        }
        EXPECT_FALSE(ftp.downloadToFile(c.remoteName, target)) << c.what;
        EXPECT_TRUE(ftp.lastError().contains(c.error))
            << c.what << ": " << ftp.lastError().toStdString();
        EXPECT_EQ(readAll(target), "old") << c.what;
        // The folder must hold only the original target: no partial or temporary file is left.
        EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList("update_files.dat"))
            << c.what;
        // The client works on after the failure.
        QStringList names;
        EXPECT_TRUE(ftp.listFolder(names)) << c.what << ": " << ftp.lastError().toStdString();
    }
}

TEST(FtpClient, CancelFromProgressStopsUpload)
{
    REQUIRE_SERVICE("PELLASTO_UPDATE_FTP_HOST");
    RemoteFolder remote;
    QTemporaryDir local;
    const qint64 size = 4 * 1024 * 1024;
    writeFile(local.filePath("big.bin"), binaryContent(size));

    FtpClient ftp(account());
    qint64 lastDone = 0;
    ftp.setProgressHandler([&](qint64, qint64 done) {
        lastDone = done;
        // cancel() is called directly from the handler on the first report with bytes sent.
        if (done > 0)
            ftp.cancel();
    });
    ASSERT_TRUE(ftp.changeFolder(remote.name));
    EXPECT_FALSE(ftp.upload(local.filePath("big.bin"), "big.bin"));
    EXPECT_EQ(ftp.lastError(), NetClient::cancelledText());
    // Progress never reached the full size, so the upload stopped before the end.
    EXPECT_LT(lastDone, size);
    EXPECT_FALSE(ftp.isBusy());
}

TEST(FtpClient, WrongPasswordAndUnreachableServerGiveClearErrors)
{
    REQUIRE_SERVICE("PELLASTO_UPDATE_FTP_HOST");
    FtpClient::Account wrongPassword = account();
    wrongPassword.password = "wrong";
    FtpClient::Account closedPort = account();
    // Port 1 stands in as a closed port for the connection-failure case.
    closedPort.port = 1;

    struct Case {
        const char* what;
        FtpClient::Account account;
        QString error;
    };
    const Case cases[] = {
        {"wrong password", wrongPassword, "wachtwoord onjuist"},
        {"closed port", closedPort, "geen verbinding"},
    };
    for (const Case& c : cases) {
        FtpClient ftp(c.account);
        EXPECT_FALSE(ftp.connectToHost()) << c.what;
        EXPECT_TRUE(ftp.lastError().contains(c.error))
            << c.what << ": " << ftp.lastError().toStdString();
    }
}

TEST(FtpClient, LineBreakInNameIsRefusedBeforeSending)
{
    // With port 1 a connection would fail with a different text, so the "Ongeldige naam" prefix
    // shows the name was refused first.
    FtpClient ftp({"127.0.0.1", 1, "u", "p"});
    // The CR LF would end the command and start a second one, RMD x.
    EXPECT_FALSE(ftp.remove("a.txt\r\nRMD x"));
    EXPECT_TRUE(ftp.lastError().startsWith("Ongeldige naam")) << ftp.lastError().toStdString();
}

} // namespace
