/*
 * Tests SmtpClient against an SMTP test server that files each accepted message in the "new"
 * folder of a Maildir, where deliveredMessage finds it by a unique subject. The first test sends
 * over a plain connection and over implicit TLS with login. It checks the X-Envelope lines at the
 * start of the stored file, and that line ends and leading dots arrive as written. The second runs
 * a table of setups that must fail, checking the error's prefix, a word in it, and that nothing
 * was delivered.
 */
#include <gtest/gtest.h>

#include "smtpclient.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace {

QString uniqueSubject()
{
    // The UUID makes the subject unique among all earlier deliveries in the shared Maildir, so a
    // match identifies this send and an absence proves that nothing arrived.
    return "Offerte " + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The message with this subject in the SMTP server's Maildir; empty when none arrived.
QByteArray deliveredMessage(const QString& subject)
{
    // Only "new" is searched; unreadable files are skipped and the first file containing the
    // subject's UTF-8 bytes is returned.
    const QDir newMail(QDir(TestEnv::env("PELLASTO_TEST_SMTP_MAILDIR")).filePath("new"));
    for (const QString& name : newMail.entryList(QDir::Files)) {
        QFile f(newMail.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray data = f.readAll();
        if (data.contains(subject.toUtf8()))
            return data;
    }
    return QByteArray();
}

QByteArray messageWithSubject(const QString& subject)
{
    // Bare line feeds, as a message built on Linux has them, and a line that starts with a
    // dot (which SMTP must escape on the way).
    return "From: Aannemer <inkoop@aannemer.nl>\nTo: Jan <jan@example.nl>\nSubject: " +
           subject.toUtf8() + "\n\nGeachte heer,\n.\n..punt\nregel\r\neinde\n";
}

void makePlain(SmtpClient& smtp)
{
    smtp.setServer(TestEnv::env("PELLASTO_TEST_SMTP_HOST"),
                   TestEnv::env("PELLASTO_TEST_SMTP_PORT").toInt());
    // Plain setup: no security setting and no login, only the HELO name.
    smtp.setHeloName("guest");
}

void makeTls(SmtpClient& smtp, const QString& password)
{
    smtp.setServer(TestEnv::env("PELLASTO_TEST_SMTP_HOST"),
                   TestEnv::env("PELLASTO_TEST_SMTP_TLS_PORT").toInt());
    // Implicit TLS: the connection is encrypted from the start on the separate TLS port, and a
    // login is required.
    smtp.setSecurity(SmtpClient::Security::ImplicitTls);
    smtp.setLogin(TestEnv::env("PELLASTO_TEST_SMTP_USER"), password);
}

TEST(SmtpClient, PlainAndTlsWithLoginDeliverTheMessage)
{
    REQUIRE_SERVICE("PELLASTO_TEST_SMTP_HOST");
    REQUIRE_SERVICE("PELLASTO_TLS_CA_FILE");
    for (const bool tls : {false, true}) {
        SmtpClient smtp;
        if (tls)
            makeTls(smtp, TestEnv::env("PELLASTO_TEST_SMTP_PASSWORD"));
        else
            makePlain(smtp);
        const QString subject = uniqueSubject();
        // The recipients come in display form and with surrounding spaces; the envelope must carry
        // only the bare addresses in angle brackets.
        ASSERT_TRUE(smtp.send("Aannemer <inkoop@aannemer.nl>",
                              {"Jan <jan@example.nl>", " piet@example.nl "},
                              messageWithSubject(subject)))
            << (tls ? "tls: " : "plain: ") << smtp.lastError().toStdString();
        const QByteArray delivered = deliveredMessage(subject);
        ASSERT_FALSE(delivered.isEmpty()) << (tls ? "tls" : "plain");
        // The envelope lines list the sender and both recipients, in the order given.
        EXPECT_TRUE(delivered.startsWith("X-Envelope-From: <inkoop@aannemer.nl>\r\n"
                                         "X-Envelope-To: <jan@example.nl>, <piet@example.nl>\r\n"))
            << delivered.left(200).toStdString();
        // The ending shows that the dot lines arrive unescaped and that "regel\r\n" did not gain a
        // second CR.
        EXPECT_TRUE(
            delivered.endsWith("\r\n\r\nGeachte heer,\r\n.\r\n..punt\r\nregel\r\neinde\r\n"))
            << delivered.toStdString();
    }
}

TEST(SmtpClient, FailuresNameTheirPhase)
{
    REQUIRE_SERVICE("PELLASTO_TEST_SMTP_HOST");
    REQUIRE_SERVICE("PELLASTO_TLS_CA_FILE");
    struct Case {
        const char* what;
        std::function<void(SmtpClient&)> setUp;
        QStringList recipients;
        QString errorStart;
        QString errorPart;
    };
    const QStringList jan = {"jan@example.nl"};
    // The prefix separates connection failures from send failures. A wrong password fails after
    // connecting, port 1 and an unverifiable certificate fail while connecting, and a CR LF in an
    // address or an empty recipient list are refused as send errors.
    const Case cases[] = {
        {"wrong password", [](SmtpClient& s) { makeTls(s, "wrong"); }, jan,
         "Send error: ", "wachtwoord onjuist"},
        {"closed port", [](SmtpClient& s) { s.setServer("127.0.0.1", 1); }, jan,
         "Connection error: ", "geen verbinding"},
        {"certificate of an unknown authority",
         [](SmtpClient& s) {
             makeTls(s, TestEnv::env("PELLASTO_TEST_SMTP_PASSWORD"));
             // Swaps the CA file for the untrusted-ca.pem fixture, so the server's certificate no
             // longer verifies.
             s.setCaFile(TestEnv::fixture("untrusted-ca.pem"));
         },
         jan, "Connection error: ", "certificaat"},
        {"line break in a recipient",
         makePlain,
         {"jan@example.nl\r\nRCPT TO:<x@y.nl>"},
         "Send error: ",
         "ongeldig adres"},
        {"no recipient", makePlain, {}, "Send error: ", "geen ontvanger"},
    };
    for (const Case& c : cases) {
        SmtpClient smtp;
        c.setUp(smtp);
        const QString subject = uniqueSubject();
        EXPECT_FALSE(smtp.send("inkoop@aannemer.nl", c.recipients, messageWithSubject(subject)))
            << c.what;
        EXPECT_TRUE(smtp.lastError().startsWith(c.errorStart))
            << c.what << ": " << smtp.lastError().toStdString();
        EXPECT_TRUE(smtp.lastError().contains(c.errorPart, Qt::CaseInsensitive))
            << c.what << ": " << smtp.lastError().toStdString();
        // No message with this case's subject may have reached the Maildir.
        EXPECT_TRUE(deliveredMessage(subject).isEmpty()) << c.what;
    }
}

} // namespace
