#pragma once

#include <QObject>
#include <QString>

class QSqlDatabase;

// Where and as whom a connection to the central server logs on.
struct CentralAccount {
    QString host;
    int port = 3306;
    QString database;
    QString user;
    QString password;
    int connectTimeoutSeconds = 120;
    bool compressedProtocol = false;
};

// A connection to the central MySQL/MariaDB server. Every object is an independent
// connection with its own account and settings; queries on it (CentralQuery) connect it on
// first use. Failures come back as false with a text a screen can show (lastError()).
class CentralDatabase : public QObject {
public:
    // The program's own fixed account. Each value can be overridden by the environment:
    // PELLASTO_CENTRAL_HOST, _PORT, _DB, _USER, _PASSWORD.
    static CentralAccount defaultAccount();

    explicit CentralDatabase(const CentralAccount& account = defaultAccount());
    ~CentralDatabase() override;
    CentralDatabase(const CentralDatabase&) = delete;
    CentralDatabase& operator=(const CentralDatabase&) = delete;

    // A new account takes effect at the next connect().
    void setAccount(const CentralAccount& account) { m_account = account; }
    const CentralAccount& account() const { return m_account; }

    // Disconnects, then logs on with the account.
    bool connect(QString* error = nullptr);
    void disconnect();
    bool isConnected() const;
    // Connects when not connected.
    bool ensureConnected(QString* error = nullptr);

    QString lastError() const { return m_error; }
    QString connectionName() const { return m_connectionName; }
    QSqlDatabase database() const;

private:
    friend class CentralQuery;
    void setError(const QString& text) { m_error = text; }

    CentralAccount m_account;
    QString m_connectionName;
    QString m_error;
};
