/*
 * Tests Pop3Client against a POP3 test server that serves a sub-folder of a shared Maildir to the
 * user "<user>/<box>". Each test therefore makes its own box, drops message files into it and sees
 * only those. The first test walks one session: count, LIST and UIDL, header and full retrieval
 * with line ends and dot escaping restored, refused numbers, deletion that takes effect at
 * disconnect, and renumbering in a new session. The second checks that a wrong password and a
 * closed port fail to connect with specific error text.
 */
#include <gtest/gtest.h>

#include "pop3client.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace {

// A mailbox of the test's own: the server serves the sub-folder <box> of its Maildir to
// the user "<user>/<box>".
struct Mailbox {
    Mailbox()
    {
        // A random UUID in the box name keeps concurrent runs and tests from sharing a mailbox.
        box = "net-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        path = QDir(TestEnv::env("PELLASTO_TEST_POP3_MAILDIR")).filePath(box);
        QDir().mkpath(path);
    }
    // Removes the box with whatever it still holds, so nothing remains for later runs.
    ~Mailbox() { QDir(path).removeRecursively(); }
    // An ASSERT here returns only from drop, not from the calling test.
    void drop(const QString& name, const QByteArray& data) const
    {
        QFile f(QDir(path).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    Pop3Client::Account account(const QString& password) const
    {
        // The last member of the account is false here.
        return {TestEnv::env("PELLASTO_TEST_POP3_HOST"),
                TestEnv::env("PELLASTO_TEST_POP3_PORT").toInt(),
                TestEnv::env("PELLASTO_TEST_POP3_USER") + "/" + box, password, false};
    }
    QString box;
    QString path;
};

TEST(Pop3Client, ListsRetrievesAndDeletes)
{
    REQUIRE_SERVICE("PELLASTO_TEST_POP3_HOST");
    Mailbox mailbox;
    // Stored with bare line feeds; on the wire every line ends in CR LF, and the body's
    // lines that start with a dot travel escaped.
    mailbox.drop("a-offerte.eml", "Subject: Offerte\nFrom: Jan <jan@example.nl>\n\nPrijs:\n"
                                  ".\n..punt\nslot\n");
    mailbox.drop("b-vraag.eml", "Subject: Vraag\r\n\r\nTekst\r\n");
    // The expected contents are the CR LF form, which is what LIST sizes count and what retrieve
    // returns.
    const QByteArray first = "Subject: Offerte\r\nFrom: Jan <jan@example.nl>\r\n\r\nPrijs:\r\n"
                             ".\r\n..punt\r\nslot\r\n";
    const QByteArray second = "Subject: Vraag\r\n\r\nTekst\r\n";

    Pop3Client pop(mailbox.account(TestEnv::env("PELLASTO_TEST_POP3_PASSWORD")));
    ASSERT_TRUE(pop.connectToHost()) << pop.lastError().toStdString();
    EXPECT_EQ(pop.messageCount(), 2) << pop.lastError().toStdString();

    QList<Pop3Client::Entry> entries;
    ASSERT_TRUE(pop.list(entries)) << pop.lastError().toStdString();
    ASSERT_EQ(entries.size(), 2);
    // Numbers follow the file names' order, which the "a-" and "b-" prefixes fix.
    EXPECT_EQ(entries[0].number, 1);
    EXPECT_EQ(entries[0].size, first.size());
    EXPECT_EQ(entries[1].number, 2);
    EXPECT_EQ(entries[1].size, second.size());
    EXPECT_EQ(pop.messageSize(2), second.size());
    ASSERT_TRUE(pop.uidList(entries)) << pop.lastError().toStdString();
    ASSERT_EQ(entries.size(), 2);
    // On this server a UID is the file name without ".eml".
    EXPECT_EQ(entries[0].uid, "a-offerte");
    EXPECT_EQ(entries[1].uid, "b-vraag");

    QByteArray header;
    ASSERT_TRUE(pop.retrieveHeader(1, header)) << pop.lastError().toStdString();
    // The header includes the blank line that ends it.
    EXPECT_EQ(header, "Subject: Offerte\r\nFrom: Jan <jan@example.nl>\r\n\r\n");
    QByteArray message;
    ASSERT_TRUE(pop.retrieve(1, message)) << pop.lastError().toStdString();
    EXPECT_EQ(message, first);
    ASSERT_TRUE(pop.retrieve(2, message));
    EXPECT_EQ(message, second);

    // Number 3 does not exist, so the server refuses; 0 also fails, and messageSize gives -1 for
    // an unknown number.
    EXPECT_FALSE(pop.retrieve(3, message));
    EXPECT_TRUE(pop.lastError().contains("weigert de opdracht")) << pop.lastError().toStdString();
    EXPECT_FALSE(pop.retrieve(0, message));
    EXPECT_EQ(pop.messageSize(3), -1);

    // Deleted when the session ends; the numbers hold until then.
    ASSERT_TRUE(pop.remove(1)) << pop.lastError().toStdString();
    // After remove the file is still on disk and the count drops to 1, but number 2 still names
    // the second message.
    EXPECT_TRUE(QFile::exists(mailbox.path + "/a-offerte.eml"));
    EXPECT_EQ(pop.messageCount(), 1);
    ASSERT_TRUE(pop.retrieve(2, message));
    EXPECT_EQ(message, second);
    pop.disconnectFromHost();
    // Ending the session commits the deletion, leaving one file.
    EXPECT_EQ(QDir(mailbox.path).entryList(QDir::Files), QStringList("b-vraag.eml"));

    // A new session numbers from 1 again.
    ASSERT_TRUE(pop.retrieve(1, message)) << pop.lastError().toStdString();
    EXPECT_EQ(message, second);
}

TEST(Pop3Client, WrongPasswordAndUnreachableServerGiveClearErrors)
{
    REQUIRE_SERVICE("PELLASTO_TEST_POP3_HOST");
    Mailbox mailbox;
    mailbox.drop("a.eml", "Subject: a\r\n\r\nx\r\n");
    Pop3Client::Account closedPort = mailbox.account("pop-test");
    // Port 1 has nothing listening, which gives the transport-failure case.
    closedPort.port = 1;
    struct Case {
        const char* what;
        Pop3Client::Account account;
        QString error;
    };
    const Case cases[] = {
        {"wrong password", mailbox.account("wrong"), "wachtwoord onjuist"},
        {"closed port", closedPort, "geen verbinding"},
    };
    for (const Case& c : cases) {
        Pop3Client pop(c.account);
        EXPECT_FALSE(pop.connectToHost()) << c.what;
        EXPECT_TRUE(pop.lastError().contains(c.error))
            << c.what << ": " << pop.lastError().toStdString();
        // After a failed connect the count is -1 rather than 0.
        EXPECT_EQ(pop.messageCount(), -1) << c.what;
    }
}

} // namespace
