/*
 * Runs the SQL lines and bindings collected by CursorQuery on a LocalDatabase and loads a select's
 * rows into memory. open() first tries the select with SQLite's rowid added as a leading key
 * column, which lets deleteCurrent() and updateCurrent() change the current row and keep the
 * loaded copy in step. The database generation noted at open() must still hold when a row is
 * changed, because a key read from one file is meaningless in another.
 */
#include "localquery.h"

#include "localsql.h"

#include <QSqlQuery>

LocalQuery::LocalQuery(LocalDatabase& database) : m_db(&database) {}

LocalQuery::~LocalQuery() = default;

void LocalQuery::setDatabase(LocalDatabase& database)
{
    close();
    m_db = &database;
}

LocalStatement LocalQuery::statement() const
{
    LocalStatement st;
    st.sql = sql();
    const auto& positional = positionalBindings();
    if (!positional.isEmpty()) {
        // Positional bindings become a list as long as the highest position plus one. For example
        // bindings at 0 and 2 give three entries, and the missing one stays invalid and binds as
        // NULL. Negative positions are skipped.
        st.params.resize(positional.lastKey() + 1);
        for (auto it = positional.cbegin(); it != positional.cend(); ++it)
            if (it.key() >= 0)
                st.params[it.key()] = it.value();
    }
    const auto& named = namedBindings();
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        st.named.insert(it.key(), it.value());
    return st;
}

bool LocalQuery::usable()
{
    if (!m_db) {
        setError(QStringLiteral("De query hoort bij geen database meer"));
        return false;
    }
    if (!m_db->isOpen()) {
        setError(QStringLiteral("Er is geen databasebestand geopend"));
        return false;
    }
    return true;
}

bool LocalQuery::open()
{
    close();
    clearError();
    if (!usable())
        return false;
    const LocalStatement st = statement();

    // First with the row key, so that the rows can be changed; a select that cannot carry
    // it (a join, a view) runs as written.
    const QString keyed =
        LocalSql::isGetTables(st.sql) ? QString() : LocalSql::selectWithRowKey(st.sql);
    // When the keyed form fails, the select runs again as written; only the keyed path sets
    // m_table, so rows from the plain path cannot be changed.
    if (!keyed.isEmpty()) {
        LocalStatement withKey = st;
        withKey.sql = keyed;
        QSqlQuery q(m_db->database());
        q.setForwardOnly(true);
        if (m_db->run(withKey, q)) {
            // The first column is kept as the row key and is not among the fields.
            loadRows(q, 1);
            m_table = LocalSql::selectTable(st.sql);
            m_generation = m_db->generation();
            return true;
        }
    }
    QSqlQuery q(m_db->database());
    q.setForwardOnly(true);
    if (!m_db->run(st, q)) {
        setError(m_db->lastError());
        return false;
    }
    loadRows(q, 0);
    m_generation = m_db->generation();
    return true;
}

bool LocalQuery::execSql()
{
    close();
    clearError();
    if (!usable())
        return false;
    QSqlQuery q(m_db->database());
    const bool ok = m_db->run(statement(), q);
    // Releases the statement at once, since no rows are read.
    q.finish();
    if (!ok)
        setError(m_db->lastError());
    return ok;
}

void LocalQuery::close()
{
    CursorQuery::close();
    m_table.clear();
}

bool LocalQuery::currentRowKey(QString* table, QVariant* key)
{
    if (!isActive() || currentIndex() < 0) {
        setError(QStringLiteral("Er is geen huidige regel"));
        return false;
    }
    if (!usable())
        return false;
    // Rows loaded before the database was re-pointed carry keys from another file, so they may not
    // be changed.
    if (m_db->generation() != m_generation) {
        setError(QStringLiteral("De database is intussen naar een ander bestand verwezen"));
        return false;
    }
    *key = currentKey();
    *table = m_table;
    if (table->isEmpty() || !key->isValid()) {
        setError(QStringLiteral("Deze selectie kan niet gewijzigd worden"));
        return false;
    }
    return true;
}

bool LocalQuery::deleteCurrent()
{
    QString table;
    QVariant key;
    if (!currentRowKey(&table, &key))
        return false;
    if (!m_db->exec(
            QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(LocalSql::quoteIdentifier(table)),
            {key})) {
        setError(m_db->lastError());
        return false;
    }
    // The loaded copy drops the row only after the delete succeeded in the file.
    removeCurrentRow();
    return true;
}

bool LocalQuery::updateCurrent(const QString& field, const QVariant& value)
{
    QString table;
    QVariant key;
    if (!currentRowKey(&table, &key))
        return false;
    const int column = fieldIndex(field);
    // A known field takes the column's spelling from the result; an unknown name is passed through
    // as given, and then the loaded row is not updated.
    const QString name = column >= 0 ? fieldNames().at(column) : field;
    const QString quotedTable = LocalSql::quoteIdentifier(table);
    const QString quotedColumn = LocalSql::quoteIdentifier(name);
    const QVariant stored = m_db->columnValue(table, name, value);
    if (!m_db->exec(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(quotedTable, quotedColumn),
            {stored, key})) {
        setError(m_db->lastError());
        return false;
    }
    // Reads back what SQLite stored (for example 1 for "true") so that the loaded row shows the
    // stored form; the loaded value is replaced only when that read returns a row.
    if (column >= 0) {
        QSqlQuery q(m_db->database());
        q.prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(quotedColumn, quotedTable));
        q.bindValue(0, key);
        if (q.exec() && q.next())
            setCurrentValue(column, q.value(0));
    }
    return true;
}

qint64 LocalQuery::lastInsertId() const
{
    // Without a database both counts read 0.
    return m_db ? m_db->lastInsertId() : 0;
}

int LocalQuery::numRowsAffected() const
{
    return m_db ? m_db->numRowsAffected() : 0;
}
