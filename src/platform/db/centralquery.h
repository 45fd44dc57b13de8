#pragma once

#include "cursorquery.h"

#include <QPointer>

class CentralDatabase;

// A query on the central server: SQL built as lines with bound values (CursorQuery), run
// as a select (open) or as a statement (execSql). The connection is made on first use.
// Date-time columns read as text give "yyyy-MM-dd hh:mm:ss".
class CentralQuery : public CursorQuery {
public:
    explicit CentralQuery(CentralDatabase& database);
    ~CentralQuery() override;

    CentralDatabase* database() const { return m_db; }
    void setDatabase(CentralDatabase& database);

    bool open();
    bool execSql();

    // Key the server gave the row of the last insert; 0 when it gave none.
    qint64 lastInsertId() const { return m_lastInsertId; }
    int numRowsAffected() const { return m_rowsAffected; }

private:
    bool run(bool select);

    QPointer<CentralDatabase> m_db;
    qint64 m_lastInsertId = 0;
    int m_rowsAffected = 0;
};
