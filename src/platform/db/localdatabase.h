#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;
class QSqlQuery;

// One statement with its bound values: by position for "?" placeholders, by name (":naam")
// for named ones.
struct LocalStatement {
    QString sql;
    QVariantList params;
    QVariantMap named;
};

// A connection to one local database file (SQLite) at a time, re-pointable to another file
// like the shared connection of the main window. Every object has its own connection, so
// several may be open on the same file or on different files at once.
//
// Statements are passed with bound values. Before SQLite sees them, the program's own forms
// are translated: CREATE TABLE column types (LocalSql::translateDdl), "EMPTY TABLE x" and
// "Get tables"; in an insert, an empty text for the automatically numbered column means
// "number it" and the texts "true"/"false" for a boolean column are stored as 1/0. Stored
// texts are taken as they come: the adapter neither adds nor removes the program's quote
// escaping.
class LocalDatabase : public QObject {
public:
    LocalDatabase();
    ~LocalDatabase() override;
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    // Makes a new, empty database file at path; an existing file there is replaced.
    static bool createDatabaseFile(const QString& path, QString* error = nullptr);

    // Points the connection at an existing database file, leaving the file it was on.
    // A missing or unreadable file fails with the reason in error and lastError().
    bool open(const QString& path, QString* error = nullptr);
    void close();
    bool isOpen() const;
    QString fileName() const { return m_fileName; }
    QString connectionName() const { return m_connectionName; }
    QSqlDatabase database() const; // for read-only views over a query (QSqlQueryModel)
    // Counts the openings of this object: a result read before a re-point is stale.
    quint64 generation() const { return m_generation; }

    // Names of the file's tables in creation order, spelled as created.
    QStringList tableNames();
    bool hasTable(const QString& name); // exact, case-sensitive comparison

    bool exec(const QString& sql, const QVariantList& params = {});
    bool exec(const LocalStatement& statement);
    // Runs the statements in one transaction: all of them or none.
    bool execAll(const QList<LocalStatement>& statements);
    // Rows changed by the last statement.
    int numRowsAffected() const { return m_rowsAffected; }
    // Row number given to the last inserted row by this connection.
    qint64 lastInsertId() const { return m_lastInsertId; }
    QString lastError() const { return m_error; }

    // Scope guard over a transaction: rolls back unless commit() was called. Guards nest
    // (execAll inside a guard, a guard inside a guard).
    class Transaction {
    public:
        explicit Transaction(LocalDatabase& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool isActive() const { return m_active; }
        bool commit();
        void rollback();

    private:
        LocalDatabase& m_db;
        QString m_name;
        quint64 m_generation = 0;
        bool m_active = false;
    };

private:
    friend class LocalQuery;

    struct TableInfo {
        QString autoIncColumn;      // lower case; empty when the table numbers no column
        QStringList booleanColumns; // lower case
    };

    bool failNotOpen();
    bool run(const LocalStatement& statement, QSqlQuery& query);
    bool prepareInsert(QString& sql, QVariantList& params, QVariantMap& named);
    TableInfo tableInfo(const QString& table);
    // The value as it is stored in that column (booleans as 1/0).
    QVariant columnValue(const QString& table, const QString& column, const QVariant& value);
    bool savepoint(const QString& name);
    bool releaseSavepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);
    void setError(const QString& text) { m_error = text; }

    QString m_connectionName;
    QString m_fileName;
    QString m_error;
    qint64 m_lastInsertId = 0;
    int m_rowsAffected = 0;
    quint64 m_generation = 0;
    int m_savepoints = 0;
    QHash<QString, TableInfo> m_tableInfo;
};
