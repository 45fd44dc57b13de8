/*
 * Runs the SQL assembled in CursorQuery on a CentralDatabase. run first drops any earlier result
 * and makes sure the connection is up. It then executes the SQL directly or as a prepared
 * statement, records the affected rows and the insert key, and for a select copies every row into
 * the CursorQuery buffer. Errors are stored on both the query and the connection.
 */
#include "centralquery.h"

#include "centraldatabase.h"

#include <QSqlError>
#include <QSqlQuery>

CentralQuery::CentralQuery(CentralDatabase& database) : m_db(&database) {}

CentralQuery::~CentralQuery() = default;

void CentralQuery::setDatabase(CentralDatabase& database)
{
    // The query is closed first, so rows read through the old connection do not stay behind.
    close();
    m_db = &database;
}

bool CentralQuery::open()
{
    return run(true);
}

bool CentralQuery::execSql()
{
    return run(false);
}

bool CentralQuery::run(bool select)
{
    close();
    clearError();
    // m_db is a QPointer, so it turns null when the connection object is destroyed.
    if (!m_db) {
        setError(QStringLiteral("De query hoort bij geen verbinding meer"));
        return false;
    }
    QString error;
    if (!m_db->ensureConnected(&error)) {
        setError(error);
        return false;
    }
    QSqlQuery q(m_db->database());
    q.setForwardOnly(true);
    auto fail = [&] {
        const QSqlError e = q.lastError();
        setError(QStringLiteral("Fout van de centrale server: %1")
                     .arg(e.databaseText().isEmpty() ? e.text() : e.databaseText()));
        m_db->setError(lastError());
        return false;
    };
    // Without bound values the text goes as it is, so that statements the server cannot
    // prepare still run.
    if (positionalBindings().isEmpty() && namedBindings().isEmpty()) {
        if (!q.exec(sql()))
            return fail();
    } else {
        if (!q.prepare(sql()))
            return fail();
        applyBindings(q);
        if (!q.exec())
            return fail();
    }
    m_rowsAffected = q.numRowsAffected();
    const QVariant id = q.lastInsertId();
    m_lastInsertId = id.isValid() ? id.toLongLong() : 0;
    if (select)
        loadRows(q);
    else
        q.finish();
    return true;
}
