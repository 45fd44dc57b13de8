/*
 * Exercises HttpClient's multipart POST against an upload service whose base address comes from
 * the environment. The service answers each request with a numeric id and writes a JSON record of
 * it, plus any uploaded file, into a shared folder, which storedRequest reads back. The first test
 * posts fields alone, then fields with one file part, checking field order and values, the file's
 * name and exact bytes, and the progress callback. The second runs a table of failures and checks
 * the status, the error text and that each call gives up within 2.5 seconds.
 */
#include <gtest/gtest.h>

#include "httpclient.h"
#include "testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Appends the path and query to the base address, so cases can reach other endpoints, for example
// "/elders" for a 404 or "/upload?delay=3" for a slow answer.
QUrl uploadUrl(const QString& pathAndQuery = "/upload")
{
    return QUrl(TestEnv::env("PELLASTO_PORTAL_URL") + pathAndQuery);
}

// What the upload stand-in stored for the request with this id.
QJsonObject storedRequest(const QByteArray& id)
{
    // The record is named after the id the service returned as the body, plus ".json". A missing
    // or unreadable record gives an empty object, so the comparisons that follow fail instead of
    // crashing.
    QFile f(QDir(TestEnv::env("PELLASTO_TEST_UPLOAD_DIR")).filePath(id + ".json"));
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

TEST(HttpClient, PostsFieldsInOrderAndReadsTheAnswer)
{
    REQUIRE_SERVICE("PELLASTO_PORTAL_URL");
    QTemporaryDir local;
    // The length 13 is given explicitly so the embedded NUL and the bytes after it are kept. The
    // mix of CR LF, NUL, 0xff and a leading "--" like a multipart delimiter shows whether the body
    // is sent byte for byte.
    const QByteArray fileContent("a\r\nb\0c\xff\r\n--x", 13);
    {
        QFile f(local.filePath("plan.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fileContent);
    }
    // The values hold spaces, '#', non-ASCII letters, '&', quotes and a CR LF, so the comparison
    // with the stored record shows that they arrive unaltered and in this order.
    const QList<HttpClient::Field> fields = {{"project_keyno", "57"},
                                             {"tabno", "4"},
                                             {"filename", "57-4-plan #1.pdf"},
                                             {"omschrijving", "Tekening één & \"twee\"\r\nregel"}};

    HttpClient http;
    HttpClient::Response first;
    ASSERT_TRUE(http.postMultipart(uploadUrl(), fields, first)) << http.lastError().toStdString();
    EXPECT_EQ(first.status, 200);
    bool isNumber = false;
    // The body must be a number, because it is the id used to look up the stored record.
    first.body.toInt(&isNumber);
    ASSERT_TRUE(isNumber) << first.body.toStdString();
    const QJsonObject stored = storedRequest(first.body);
    // The record lists [name, value] pairs in the order sent, so a reordered field makes the
    // arrays unequal.
    QJsonArray expected;
    for (const HttpClient::Field& f : fields)
        expected.append(QJsonArray({f.name, f.value}));
    EXPECT_EQ(stored.value("fields").toArray(), expected);
    EXPECT_TRUE(stored.value("files").toArray().isEmpty());

    // With a file part, after the fields; every byte arrives.
    qint64 total = 0, done = 0;
    // The comma operator assigns both values; the lambda keeps only the last (total, done) pair,
    // so afterwards done must equal total.
    http.setProgressHandler([&](qint64 t, qint64 d) { total = t, done = d; });
    HttpClient::Response second;
    // Only the first two fields, then the file part; the part's third member is left empty here.
    ASSERT_TRUE(http.postMultipart(uploadUrl(), fields.mid(0, 2), second,
                                   {"bestand", local.filePath("plan.pdf"), QString()}))
        << http.lastError().toStdString();
    // A new id shows that a second record was stored and the first was not read again.
    EXPECT_NE(second.body, first.body);
    // The total counts the whole multipart body, so boundaries and part headers make it larger
    // than the 13 file bytes.
    EXPECT_GT(total, fileContent.size());
    EXPECT_EQ(done, total);
    const QJsonArray files = storedRequest(second.body).value("files").toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].toObject().value("field").toString(), "bestand");
    EXPECT_EQ(files[0].toObject().value("filename").toString(), "plan.pdf");
    // "stored" names the copy the service wrote, relative to the same upload folder.
    QFile storedFile(QDir(TestEnv::env("PELLASTO_TEST_UPLOAD_DIR"))
                         .filePath(files[0].toObject().value("stored").toString()));
    ASSERT_TRUE(storedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(storedFile.readAll(), fileContent);
}

TEST(HttpClient, FailuresReportStatusOrTransportError)
{
    REQUIRE_SERVICE("PELLASTO_PORTAL_URL");
    struct Case {
        const char* what;
        QUrl url;
        int readTimeoutMs;
        int status;
        QString error;
    };
    // A 404 sets the status, while transport failures (nothing listening on port 1, the timeout, a
    // non-http scheme) leave it at 0. The "delay=3" case waits 3 s against a 1000 ms read timeout.
    const Case cases[] = {
        {"unknown path", uploadUrl("/elders"), 60000, 404, "HTTP-fout 404"},
        {"closed port", QUrl("http://127.0.0.1:1/upload"), 60000, 0, "geen verbinding"},
        {"no answer in time", uploadUrl("/upload?delay=3"), 1000, 0, "time-out"},
        {"not http", QUrl("ftp://127.0.0.1/upload"), 60000, 0, "Ongeldig adres"},
    };
    for (const Case& c : cases) {
        // A fresh client for each case, so the timeout and lastError do not carry over.
        HttpClient http;
        http.setReadTimeout(c.readTimeoutMs);
        HttpClient::Response response;
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(http.postMultipart(c.url, {{"project_keyno", "1"}}, response)) << c.what;
        // 2500 ms is below the 3 s delay, so the timeout case passes only if the read timeout
        // ended the wait.
        EXPECT_LT(clock.elapsed(), 2500) << c.what;
        EXPECT_EQ(response.status, c.status) << c.what;
        EXPECT_TRUE(http.lastError().contains(c.error))
            << c.what << ": " << http.lastError().toStdString();
    }
}

} // namespace
