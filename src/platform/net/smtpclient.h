#pragma once

#include "netclient.h"

#include <QByteArray>
#include <QStringList>

// SMTP client that sends a ready message (headers and body, RFC 822).
//
// Plain: no encryption, port 25 unless set, logs in only when a user is set.
// Implicit TLS: encrypted from the first byte (port 465 unless set), logs in with the user
// and password. Time-outs: 30 s to connect and 30 s per answer.
//
// Failures come back (lastError()) as "Connection error: <detail>" when the server could
// not be reached, "Send error: <detail>" when the server did not take the message (a
// refused log-on included) and "SMTP unknown error" for anything else; "geannuleerd" after
// cancel(). The connection is closed after every message.
class SmtpClient : public NetClient {
public:
    enum class Security { Plain, ImplicitTls };

    SmtpClient();

    // Port 0 takes the security's standard port.
    void setServer(const QString& host, int port = 0);
    void setSecurity(Security security) { m_security = security; }
    // An empty user sends without logging in.
    void setLogin(const QString& user, const QString& password);
    // The name the client greets with (EHLO); default the machine's name.
    void setHeloName(const QString& name) { m_heloName = name; }

    // Sends message from the envelope sender to the recipients. Addresses may be given as
    // "name <address>"; only the address goes into the envelope. Bare line feeds in the
    // message are sent as CR LF.
    bool send(const QString& sender, const QStringList& recipients, const QByteArray& message);

    // The address of "name <address>" or of a bare address, trimmed.
    static QString envelopeAddress(const QString& address);

private:
    QString m_host;
    int m_port = 0;
    Security m_security = Security::Plain;
    QString m_user;
    QString m_password;
    QString m_heloName;
};
