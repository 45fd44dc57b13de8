/*
 * Manages one named Qt SQL connection per object on the QMYSQL driver. The constructor registers
 * it under a unique name, connect fills in the account and options and opens it, and the
 * destructor closes and unregisters it. Failures leave a readable text in m_error, which
 * CentralQuery also writes to.
 */
#include "centraldatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

#include <atomic>

namespace {

// An unset or empty variable falls back, so an empty value cannot blank a setting.
QString envOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

} // namespace

CentralAccount CentralDatabase::defaultAccount()
{
    CentralAccount a;
    a.host = envOr("PELLASTO_CENTRAL_HOST", QStringLiteral("127.0.0.1"));
    bool ok = false;
    // A port that is not a number or lies outside 1 to 65535 falls back to 3306; for example
    // "70000" gives 3306.
    const int port = qEnvironmentVariable("PELLASTO_CENTRAL_PORT").toInt(&ok);
    a.port = ok && port > 0 && port < 65536 ? port : 3306;
    a.database = envOr("PELLASTO_CENTRAL_DB", QStringLiteral("pellasto"));
    a.user = envOr("PELLASTO_CENTRAL_USER", QStringLiteral("pellasto"));
    a.password = envOr("PELLASTO_CENTRAL_PASSWORD", QStringLiteral("Pl4sto#Cntr!9"));
    a.connectTimeoutSeconds = 120;
    return a;
}

CentralDatabase::CentralDatabase(const CentralAccount& account) : m_account(account)
{
    // The atomic counter gives every object its own connection name, even when objects are made on
    // several threads.
    static std::atomic<quint64> counter{0};
    m_connectionName = QStringLiteral("pellasto_central_%1").arg(++counter);
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_connectionName);
}

CentralDatabase::~CentralDatabase()
{
    disconnect();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase CentralDatabase::database() const
{
    // The false argument means the handle is only fetched, not opened; opening is left to
    // connect().
    return QSqlDatabase::database(m_connectionName, false);
}

bool CentralDatabase::connect(QString* error)
{
    disconnect();
    m_error.clear();
    QSqlDatabase db = database();
    db.setHostName(m_account.host);
    db.setPort(m_account.port);
    db.setDatabaseName(m_account.database);
    db.setUserName(m_account.user);
    db.setPassword(m_account.password);
    QStringList options;
    // With a timeout of 120 the option reads MYSQL_OPT_CONNECT_TIMEOUT=120; several options are
    // joined with ';'.
    if (m_account.connectTimeoutSeconds > 0)
        options
            << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(m_account.connectTimeoutSeconds);
    if (m_account.compressedProtocol)
        options << QStringLiteral("CLIENT_COMPRESS");
    db.setConnectOptions(options.join(u';'));
    if (db.open())
        return true;
    // The server's own text is preferred; the driver's text is used when the server gave none.
    const QSqlError e = db.lastError();
    m_error = QStringLiteral("Geen verbinding met de centrale server %1:%2\n%3")
                  .arg(m_account.host)
                  .arg(m_account.port)
                  .arg(e.databaseText().isEmpty() ? e.text() : e.databaseText());
    if (error)
        *error = m_error;
    return false;
}

void CentralDatabase::disconnect()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        db.close();
}

bool CentralDatabase::isConnected() const
{
    return database().isOpen();
}

bool CentralDatabase::ensureConnected(QString* error)
{
    if (isConnected())
        return true;
    return connect(error);
}
