#pragma once

#include "netclient.h"

#include <QByteArray>
#include <QList>

// POP3 client on one mailbox. The log-on happens with the first request (or
// connectToHost()) and the session stays open until disconnectFromHost(); messages keep
// their numbers (from 1) for the whole session. Time-outs: 5 s to connect, 30 s per answer.
class Pop3Client : public NetClient {
public:
    struct Account {
        QString host;
        int port = 0; // 0: 110, or 995 with TLS
        QString user;
        QString password;
        bool tls = false; // implicit TLS from the first byte
    };
    struct Entry {
        int number = 0;
        qint64 size = 0;
        QString uid;
    };

    Pop3Client();
    explicit Pop3Client(const Account& account);

    void setAccount(const Account& account);
    const Account& account() const { return m_account; }

    // Connects and logs on.
    bool connectToHost();
    // Number of messages in the mailbox; -1 on failure.
    int messageCount();
    // Number and size of every message.
    bool list(QList<Entry>& entries);
    // Number and unique id of every message.
    bool uidList(QList<Entry>& entries);
    // Size of one message in bytes; -1 on failure.
    qint64 messageSize(int number);
    // The header of a message, up to and including the empty line that ends it.
    bool retrieveHeader(int number, QByteArray& header);
    // The whole message.
    bool retrieve(int number, QByteArray& message);
    // Marks a message for deletion; the server deletes it when the session ends
    // (disconnectFromHost() or the end of the client).
    bool remove(int number);

private:
    // One command; its body (multi-line answer) into body, or with body null only the
    // one-line answer, whose text after "+OK" goes into status.
    bool command(const QByteArray& path, const QByteArray& request, QByteArray* body,
                 QByteArray* status = nullptr);
    bool checkNumber(int number);
    bool listing(const QByteArray& request, QList<QByteArrayList>& rows);

    Account m_account;
};
