/*
 * Integration tests against the central database server, each skipped through REQUIRE_SERVICE when
 * PELLASTO_CENTRAL_HOST is unset. They check the account read from the environment, lookups with
 * bound values, the error for a wrong server password, an insert that gets its key from the
 * server, reading dates and date-times as text and as values, and two connections with their own
 * settings. The tests rely on rows from the server's test data, such as the contractor below,
 * documents 1 and 2, and five places.
 */
#include <gtest/gtest.h>

#include "centraldatabase.h"
#include "centralquery.h"
#include "testenv.h"

#include <QUuid>

namespace {

// The test contractor of server/test-data.sql.
const QString kEmail = QStringLiteral("calculatie@bouwbedrijf-test.nl");
const QString kPassword = QStringLiteral("Bou\"w#@2024!");

// The prefix plus the first 12 hex digits of a random UUID, so rows from different runs do not
// collide.
QString unique(const char* prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// Runs a statement on its own query and reports the server's text on failure.
void exec(CentralDatabase& db, const QString& sql, const QVariantList& params = {})
{
    // Uses EXPECT rather than ASSERT, so a failed statement is recorded and the caller, such as a
    // cleanup destructor, still goes on.
    CentralQuery q(db);
    q.add(sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    EXPECT_TRUE(q.execSql()) << sql.toStdString() << ": " << q.lastError().toStdString();
}

TEST(CentralDatabase, FixedAccountComesFromTheEnvironment)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    const CentralAccount a = CentralDatabase::defaultAccount();
    EXPECT_EQ(a.host, TestEnv::env("PELLASTO_CENTRAL_HOST"));
    EXPECT_EQ(a.port, TestEnv::env("PELLASTO_CENTRAL_PORT").toInt());
    EXPECT_EQ(a.database, TestEnv::env("PELLASTO_CENTRAL_DB"));
    EXPECT_EQ(a.user, TestEnv::env("PELLASTO_CENTRAL_USER"));
    // The default connect timeout is 120 seconds.
    EXPECT_EQ(a.connectTimeoutSeconds, 120);

    CentralDatabase db;
    QString error;
    ASSERT_TRUE(db.connect(&error)) << error.toStdString();
    EXPECT_TRUE(db.isConnected());
    // disconnect() clears the connected state.
    db.disconnect();
    EXPECT_FALSE(db.isConnected());
}

TEST(CentralDatabase, AccountLookupWithBoundValues)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    CentralDatabase db;
    // Only the stored password matches; the other texts differ by a quote, by letter case, or by
    // injected condition text, which must be compared as a plain value and so match no row.
    const struct {
        const char* what;
        QString password;
        bool found;
    } cases[] = {
        {"as stored", kPassword, true},
        {"quote escaping undone", QStringLiteral("Bou\"w\"2024!"), false},
        {"other letter case", kPassword.toUpper(), false},
        {"injected condition", QStringLiteral("x\" or \"1\"=\"1"), false},
    };
    for (const auto& c : cases) {
        CentralQuery q(db);
        q.add("select contractor_id, keyveld, wachtwoord from `morvane_aannemers`");
        q.add("where `contact_email`=:email and `wachtwoord`=:wachtwoord");
        q.bindValue("email", kEmail);
        q.bindValue("wachtwoord", c.password);
        ASSERT_TRUE(q.open()) << c.what << ": " << q.lastError().toStdString();
        ASSERT_EQ(q.recordCount(), c.found ? 1 : 0) << c.what;
        if (c.found) {
            EXPECT_EQ(q.asString("contractor_id"), "A1001");
            EXPECT_EQ(q.asString("keyveld"), "KA1001");
            // The stored password is read back exactly as sent.
            EXPECT_EQ(q.asString("wachtwoord"), kPassword) << "the password comes back exactly";
        }
    }
}

TEST(CentralDatabase, WrongServerPasswordGivesAClearError)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    CentralAccount account = CentralDatabase::defaultAccount();
    // The appended text makes the server password wrong.
    account.password += QStringLiteral("-fout");
    CentralDatabase db(account);
    QString error;
    EXPECT_FALSE(db.connect(&error));
    EXPECT_FALSE(db.isConnected());
    EXPECT_TRUE(error.contains("Access denied")) << error.toStdString();
    EXPECT_TRUE(error.contains(account.host)) << error.toStdString();
    // The error mentions the server's denial and the host, and lastError() keeps the same text
    // that connect() returned.
    EXPECT_EQ(db.lastError(), error);

    // A query on it connects on first use and reports the same failure.
    CentralQuery q(db);
    q.add("select 1");
    EXPECT_FALSE(q.open());
    EXPECT_TRUE(q.lastError().contains("Access denied")) << q.lastError().toStdString();
}

TEST(CentralDatabase, RegisteredProjectGetsTheServersKey)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    CentralDatabase db;
    const QString name = unique("Project ");
    // Its destructor deletes the test row by name even when an ASSERT ends the test early.
    struct Cleanup {
        CentralDatabase& db;
        QString name;
        ~Cleanup() { exec(db, "delete from `pellasto_projects` where `project_name`=?", {name}); }
    } cleanup{db, name};

    // Sent with 0 for the key, the date without leading zeros, the days as text.
    CentralQuery insert(db);
    insert.add(
        "INSERT INTO `pellasto_projects`(`project_keyno`, `contractor_keyno`,`project_name`,");
    insert.add("`project_directory`,`date`, `projectdays`) VALUES (0,?,?,?,?,?)");
    // The key is sent as 0 so the server assigns one; the lone single quote checks quoting in the
    // directory value, and the date has no leading zeros.
    const QVariantList values{"1", name, "'", "2026-3-5", "28"};
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(i, values.at(i));
    ASSERT_TRUE(insert.execSql()) << insert.lastError().toStdString();
    // lastInsertId returns the key the server gave to the new row.
    const qint64 key = insert.lastInsertId();
    EXPECT_GT(key, 1);

    // The key is a qint64, so it is formatted as plain digits inside the statement.
    exec(db, "UPDATE `pellasto_projects` SET `projectdays`=56 WHERE `project_keyno`=" +
                 QString::number(key));

    CentralQuery q(db);
    q.add("select * from pellasto_projects");
    q.add("where contractor_keyno=? and project_name=?");
    q.bindValue(0, "1");
    q.bindValue(1, name);
    ASSERT_TRUE(q.open()) << q.lastError().toStdString();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.asInt64("project_keyno"), key);
    EXPECT_EQ(q.asString("project_directory"), "'");
    EXPECT_EQ(q.asDate("date"), QDate(2026, 3, 5));
    // The same date read as text comes back zero-padded, as 2026-03-05.
    EXPECT_EQ(q.asString("date"), "2026-03-05");
    EXPECT_EQ(q.asString("projectdays"), "56");
}

TEST(CentralDatabase, DateTimesReadAsTextAndAsDateTime)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    CentralDatabase db;
    CentralQuery q(db);
    q.add("select document_key, downloaded from pellasto_documents");
    q.add("where document_key=\"1\" or document_key=\"2\" order by document_key");
    ASSERT_TRUE(q.open()) << q.lastError().toStdString();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.asString("document_key"), "1");
    EXPECT_EQ(q.asString("downloaded"), "2013-04-05 10:12:00");
    EXPECT_EQ(q.asDateTime("downloaded"), QDateTime(QDate(2013, 4, 5), QTime(10, 12)));
    q.next();
    // Document 2 has no download time, which reads as an empty string and an invalid QDateTime.
    EXPECT_EQ(q.asString("downloaded"), "");
    EXPECT_FALSE(q.asDateTime("downloaded").isValid());

    // Registered means: the registration ends after the present moment.
    CentralQuery subs(db);
    subs.add("select subcontractor_id, registration_expires from `morvane_onderaannemers`");
    subs.add("where subcontractor_id in ('S1001', 'S1002') order by subcontractor_id");
    ASSERT_TRUE(subs.open()) << subs.lastError().toStdString();
    ASSERT_EQ(subs.recordCount(), 2);
    // The test data has S1001 registered until after now and S1002 until before now.
    EXPECT_GT(subs.asDateTime("registration_expires"), QDateTime::currentDateTime());
    subs.next();
    EXPECT_LT(subs.asDateTime("registration_expires"), QDateTime::currentDateTime());
}

TEST(CentralDatabase, ConnectionsWithTheirOwnSettings)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    CentralDatabase main;
    CentralAccount retention = CentralDatabase::defaultAccount();
    // The second account uses the compressed protocol and a 30-second timeout, and its connection
    // name differs from the main one.
    retention.compressedProtocol = true;
    retention.connectTimeoutSeconds = 30;
    CentralDatabase second(retention);
    EXPECT_NE(main.connectionName(), second.connectionName());

    ASSERT_TRUE(main.connect());
    // Connecting main does not connect second.
    EXPECT_FALSE(second.isConnected());
    CentralQuery q(second); // connects on first use
    q.add("select count(*) as n from `morvane_plaatsen`");
    ASSERT_TRUE(q.open()) << q.lastError().toStdString();
    EXPECT_TRUE(second.isConnected());
    // The test data holds five places.
    EXPECT_EQ(q.asInt("n"), 5);
    // Reads the server's Compression session status for one connection: ON for the compressed
    // account and OFF for the default one.
    const auto compression = [](CentralDatabase& db) {
        CentralQuery status(db);
        status.add("SHOW SESSION STATUS LIKE 'Compression'");
        EXPECT_TRUE(status.open()) << status.lastError().toStdString();
        return status.asString("Value");
    };
    EXPECT_EQ(compression(second), "ON");
    EXPECT_EQ(compression(main), "OFF");

    second.disconnect();
    // Disconnecting one connection leaves the other one open.
    EXPECT_TRUE(main.isConnected());
    CentralQuery onMain(main);
    onMain.add("select plaats, location_lat from `morvane_plaatsen` where plaats like ?");
    // The leading % matches any place name that ends in this text.
    onMain.bindValue(0, "%Hertogenbosch");
    ASSERT_TRUE(onMain.open()) << onMain.lastError().toStdString();
    EXPECT_EQ(onMain.asString("plaats"), "'s-Hertogenbosch");
    // asString gives the latitude with a decimal comma, while asDouble gives the number 51.6978.
    EXPECT_EQ(onMain.asString("location_lat"), "51,6978");
    EXPECT_DOUBLE_EQ(onMain.asDouble("location_lat"), 51.6978);
}

} // namespace
