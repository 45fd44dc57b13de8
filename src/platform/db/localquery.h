#pragma once

#include "cursorquery.h"
#include "localdatabase.h"

#include <QPointer>

// A query on a LocalDatabase: SQL built as lines with bound values (CursorQuery), run as a
// select (open) or as a statement (execSql). The current row of a select over one table can
// be deleted or changed through the query; a select run before its connection was pointed at
// another file no longer changes anything.
class LocalQuery : public CursorQuery {
public:
    explicit LocalQuery(LocalDatabase& database);
    ~LocalQuery() override;

    LocalDatabase* database() const { return m_db; }
    void setDatabase(LocalDatabase& database);

    bool open();    // runs the lines as a select; the cursor stands on the first row
    bool execSql(); // runs the lines as a statement that returns no rows
    void close() override;

    // Deletes the current row from its table; the cursor then stands on the row that
    // followed it (or on the new last row).
    bool deleteCurrent();
    // Writes one column of the current row to its table and reads the stored value back.
    bool updateCurrent(const QString& field, const QVariant& value);

    qint64 lastInsertId() const;
    int numRowsAffected() const;

private:
    bool usable();
    bool currentRowKey(QString* table, QVariant* key);
    LocalStatement statement() const;

    QPointer<LocalDatabase> m_db;
    quint64 m_generation = 0;
    QString m_table; // table of the open select when its rows can be changed
};
