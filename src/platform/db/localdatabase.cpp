#include "localdatabase.h"

#include "cursorquery.h"
#include "localsql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <optional>

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// Qt keeps connections in a registry by name, so each connection needs a distinct name; the atomic
// counter keeps names distinct even when connections are made from several threads.
QString uniqueConnectionName(const char* kind)
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("pellasto_%1_%2").arg(QLatin1String(kind)).arg(++counter);
}

QString driverText(const QSqlError& error)
{
    // Prefers the driver's own message and falls back to the general error text when the driver
    // gave none.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return QStringLiteral("Databasefout: %1").arg(text);
}

bool isTextValue(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

bool isEmptyValue(const QVariant& v)
{
    // Null, invalid and empty text or bytes all count as empty; a numeric 0 does not.
    return !v.isValid() || v.isNull() || (isTextValue(v) && v.toString().isEmpty());
}

// "true"/"false" for a boolean column become 1/0; other values stay.
QVariant booleanValue(const QVariant& v)
{
    // Only text is interpreted. For example " TRUE " gives 1, "" gives an invalid QVariant (stored
    // as NULL), and "yes" is kept as it was.
    if (!isTextValue(v))
        return v;
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return QVariant();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return 1;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return 0;
    return v;
}

// Content of a quoted text literal ("x" or 'x'), or nullopt for any other expression.
std::optional<QString> literalText(const QString& expr)
{
    // For example 'it''s' has inner text it''s, which becomes its once the doubled quotes are
    // removed. No lone quote remains, so the result is it's. For 'a','b' a lone quote remains, so
    // the result is nullopt.
    if (expr.size() < 2)
        return std::nullopt;
    const QChar q = expr.front();
    if ((q != u'"' && q != u'\'') || expr.back() != q)
        return std::nullopt;
    QString inner = expr.mid(1, expr.size() - 2);
    const QString doubled(2, q);
    if (inner.remove(doubled).contains(q))
        return std::nullopt; // more than one literal
    return expr.mid(1, expr.size() - 2).replace(doubled, QString(q));
}

bool changesSchema(const QString& sql)
{
    // Matches CREATE, DROP or ALTER as the first word after any leading white space, in any case.
    // It decides when the cached column facts must be dropped.
    static const QRegularExpression re(QStringLiteral(R"(^\s*(?:create|drop|alter)\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

} // namespace

LocalDatabase::LocalDatabase() : m_connectionName(uniqueConnectionName("local"))
{
    QSqlDatabase::addDatabase(kDriver, m_connectionName);
}

LocalDatabase::~LocalDatabase()
{
    // The connection is closed before its name is removed from Qt's registry.
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase LocalDatabase::database() const
{
    // The false argument returns the registered connection without opening it.
    return QSqlDatabase::database(m_connectionName, false);
}

bool LocalDatabase::createDatabaseFile(const QString& path, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // A journal left beside an old file would be played back into the new one.
    for (const QString& suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString file = path + suffix;
        if (QFileInfo::exists(file) && !QFile::remove(file))
            return fail(QStringLiteral("Het bestand %1 kan niet vervangen worden").arg(file));
    }
    if (!QFileInfo(path).absoluteDir().exists())
        return fail(QStringLiteral("De map van %1 bestaat niet").arg(path));

    const QString name = uniqueConnectionName("create");
    QString problem;
    {
        // The handle lives in its own scope, so it is destroyed before removeDatabase() below;
        // removing the name while a handle still exists leaves the connection in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setDatabaseName(path);
        if (!db.open()) {
            problem = driverText(db.lastError());
        } else {
            // Writing the header makes the file a database file from the start.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA application_id = 1346718796")))
                problem = driverText(q.lastError());
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!problem.isEmpty()) {
        // A partly made file is removed so that a failed creation leaves nothing behind.
        QFile::remove(path);
        return fail(QStringLiteral("Het databasebestand %1 kan niet aangemaakt worden\n%2")
                        .arg(path, problem));
    }
    return true;
}

bool LocalDatabase::open(const QString& path, QString* error)
{
    // The current file is left first, which also drops cached column facts that belonged to it.
    close();
    m_error.clear();
    auto fail = [&](const QString& text) {
        m_error = text;
        if (error)
            *error = text;
        return false;
    };
    // SQLite would silently make a new empty file for a missing one.
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("Het databasebestand %1 bestaat niet").arg(path));

    QSqlDatabase db = database();
    db.setDatabaseName(path);
    if (!db.open())
        return fail(QStringLiteral("Het databasebestand %1 kan niet geopend worden\n%2")
                        .arg(path, driverText(db.lastError())));
    {
        // SQLite can open a file that is not a database without complaint; the first read of
        // sqlite_master is where such a file fails.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const QString problem = driverText(probe.lastError());
            probe.finish();
            db.close();
            return fail(
                QStringLiteral("Het bestand %1 is geen leesbare database\n%2").arg(path, problem));
        }
    }
    m_fileName = path;
    // Raised only after a successful open, so a failed open leaves the generation as it was.
    ++m_generation;
    return true;
}

void LocalDatabase::close()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        db.close();
    m_fileName.clear();
    m_tableInfo.clear();
}

bool LocalDatabase::isOpen() const
{
    // Both parts are required: a file name is set only by a successful open(), and the connection
    // may have been closed through database().
    return !m_fileName.isEmpty() && database().isOpen();
}

bool LocalDatabase::failNotOpen()
{
    m_error = QStringLiteral("Er is geen databasebestand geopend");
    return false;
}

QStringList LocalDatabase::tableNames()
{
    QStringList names;
    if (!isOpen()) {
        failNotOpen();
        return names;
    }
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(LocalSql::getTablesSelect())) {
        m_error = driverText(q.lastError());
        return names;
    }
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

bool LocalDatabase::hasTable(const QString& name)
{
    return tableNames().contains(name, Qt::CaseSensitive);
}

bool LocalDatabase::exec(const QString& sql, const QVariantList& params)
{
    return exec(LocalStatement{sql, params, {}});
}

bool LocalDatabase::exec(const LocalStatement& statement)
{
    if (!isOpen())
        return failNotOpen();
    QSqlQuery q(database());
    const bool ok = run(statement, q);
    q.finish();
    return ok;
}

bool LocalDatabase::run(const LocalStatement& statement, QSqlQuery& q)
{
    if (!isOpen())
        return failNotOpen();
    m_error.clear();
    QString sql = statement.sql;
    QVariantList params = statement.params;
    QVariantMap named;
    for (auto it = statement.named.cbegin(); it != statement.named.cend(); ++it)
        named.insert(it.key().startsWith(u':') ? it.key() : u':' + it.key(), it.value());

    bool insert = false;
    // Translations are tried in this order, and only a statement that matches none of them is
    // checked as an insert.
    if (LocalSql::isGetTables(sql)) {
        sql = LocalSql::getTablesSelect();
    } else if (const auto empty = LocalSql::parseEmptyTable(sql)) {
        // EMPTY TABLE IF EXISTS on a missing table succeeds with 0 rows changed, without running
        // anything.
        if (empty->ifExists && !hasTable(empty->table)) {
            m_rowsAffected = 0;
            return true;
        }
        sql = QStringLiteral("DELETE FROM %1").arg(LocalSql::quoteIdentifier(empty->table));
    } else if (LocalSql::isCreateTable(sql)) {
        sql = LocalSql::translateDdl(sql);
    } else {
        // The insert check can change the SQL and the bound values, so it runs before prepare().
        insert = prepareInsert(sql, params, named);
    }

    if (!q.prepare(sql)) {
        m_error = driverText(q.lastError());
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, CursorQuery::bindable(params.at(i)));
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        q.bindValue(it.key(), CursorQuery::bindable(it.value()));
    if (!q.exec()) {
        m_error = driverText(q.lastError());
        return false;
    }
    if (changesSchema(sql))
        m_tableInfo.clear();
    m_rowsAffected = q.numRowsAffected();
    // lastInsertId is updated only for an insert, so other statements leave the previous id
    // readable.
    if (insert)
        m_lastInsertId = q.lastInsertId().toLongLong();
    return true;
}

// Adjusts the values of an insert to the columns they go to: an empty value for the
// automatically numbered column becomes NULL (SQLite refuses an empty text there), and
// "true"/"false" for a boolean column become 1/0. Returns whether sql is an insert.
bool LocalDatabase::prepareInsert(QString& sql, QVariantList& params, QVariantMap& named)
{
    const auto shape = LocalSql::parseInsert(sql);
    if (!shape)
        return false;
    const TableInfo info = tableInfo(shape->table);
    // A table with neither kind of special column needs no rewriting, but the statement still
    // counts as an insert so its row number is recorded.
    if (info.autoIncColumn.isEmpty() && info.booleanColumns.isEmpty())
        return true;

    static const QRegularExpression namedPlaceholder(QStringLiteral(R"(^:(\w+)$)"));
    QStringList values = shape->values;
    bool rewritten = false;
    for (int i = 0; i < shape->columns.size(); ++i) {
        const QString column = shape->columns.at(i).toLower();
        const bool autoInc = column == info.autoIncColumn;
        const bool boolean = info.booleanColumns.contains(column);
        if (!autoInc && !boolean)
            continue;
        auto adjust = [&](const QVariant& v) {
            if (autoInc)
                return isEmptyValue(v) ? QVariant() : v;
            return booleanValue(v);
        };
        const QString& expr = values.at(i);
        const int position = shape->positionalIndex.at(i);
        const QRegularExpressionMatch nm = namedPlaceholder.match(expr);
        // A value is adjusted where it actually lives: in the positional list, in the named map,
        // or as a quoted literal written in the SQL text itself. Any other expression is left
        // alone.
        if (position >= 0) {
            if (position < params.size())
                params[position] = adjust(params.at(position));
        } else if (nm.hasMatch()) {
            const QString key = u':' + nm.captured(1);
            if (named.contains(key))
                named[key] = adjust(named.value(key));
        } else if (const auto text = literalText(expr)) {
            const QVariant v = adjust(QVariant(*text));
            // A literal has to be rewritten in the SQL text. For example VALUES ('', 'True') into
            // (id, done) becomes VALUES (NULL, 1), while a literal that stays text is kept as
            // written.
            if (!v.isValid()) {
                values[i] = QStringLiteral("NULL");
                rewritten = true;
            } else if (v.typeId() == QMetaType::Int) {
                values[i] = QString::number(v.toInt());
                rewritten = true;
            }
        }
    }
    if (rewritten)
        sql = LocalSql::replaceInsertValues(sql, *shape, values);
    return true;
}

LocalDatabase::TableInfo LocalDatabase::tableInfo(const QString& table)
{
    // The cache key is lower case, so "Klant" and "klant" share one entry.
    const QString key = table.toLower();
    const auto cached = m_tableInfo.constFind(key);
    if (cached != m_tableInfo.cend())
        return *cached;

    TableInfo info;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(LocalSql::quoteIdentifier(table)))) {
        QStringList keyColumns;
        QString keyType;
        while (q.next()) {
            const QString name = q.value(1).toString().toLower();
            const QString type = q.value(2).toString().trimmed().toUpper();
            // Field 5 of table_info is the column's position in the primary key, 0 for columns
            // outside it; field 2 is its declared type.
            if (q.value(5).toInt() > 0) {
                keyColumns.append(name);
                keyType = type;
            }
            if (type == u"BOOLEAN" || type == u"BOOL")
                info.booleanColumns.append(name);
        }
        // Only a sole INTEGER PRIMARY KEY column is the row number that SQLite hands out.
        if (keyColumns.size() == 1 && keyType == u"INTEGER")
            info.autoIncColumn = keyColumns.first();
    }
    m_tableInfo.insert(key, info);
    return info;
}

QVariant LocalDatabase::columnValue(const QString& table, const QString& column,
                                    const QVariant& value)
{
    return tableInfo(table).booleanColumns.contains(column.toLower()) ? booleanValue(value) : value;
}

bool LocalDatabase::savepoint(const QString& name)
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SAVEPOINT %1").arg(name))) {
        m_error = driverText(q.lastError());
        return false;
    }
    return true;
}

bool LocalDatabase::releaseSavepoint(const QString& name)
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("RELEASE SAVEPOINT %1").arg(name))) {
        m_error = driverText(q.lastError());
        return false;
    }
    return true;
}

void LocalDatabase::rollbackToSavepoint(const QString& name)
{
    QSqlQuery q(database());
    q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(name));
    // ROLLBACK TO leaves the savepoint on SQLite's stack, so the release that follows removes it.
    q.exec(QStringLiteral("RELEASE SAVEPOINT %1").arg(name));
}

bool LocalDatabase::execAll(const QList<LocalStatement>& statements)
{
    Transaction transaction(*this);
    if (!transaction.isActive())
        return false;
    for (const LocalStatement& statement : statements) {
        if (!exec(statement)) {
            // The failing statement's error is kept as lastError() across the rollback.
            const QString error = m_error;
            transaction.rollback();
            m_error = error;
            return false;
        }
    }
    return transaction.commit();
}

LocalDatabase::Transaction::Transaction(LocalDatabase& db) : m_db(db)
{
    if (!db.isOpen()) {
        db.failNotOpen();
        return;
    }
    // The counter makes each guard's savepoint name unique on this object, so nested guards never
    // share a name.
    m_name = QStringLiteral("pellasto_sp_%1").arg(++db.m_savepoints);
    m_generation = db.m_generation;
    // Outside any transaction SQLite's SAVEPOINT begins one, and releasing the outermost savepoint
    // commits it; inside one it marks a nested point.
    m_active = db.savepoint(m_name);
}

LocalDatabase::Transaction::~Transaction()
{
    rollback();
}

bool LocalDatabase::Transaction::commit()
{
    if (!m_active)
        return false;
    // After a re-point the savepoint belonged to the connection's earlier file, so there is
    // nothing left to release. The guard reports failure instead.
    if (m_db.m_generation != m_generation || !m_db.isOpen()) {
        m_active = false;
        m_db.setError(QStringLiteral("De database is tijdens de transactie gesloten"));
        return false;
    }
    if (!m_db.releaseSavepoint(m_name)) {
        const QString error = m_db.m_error;
        // When the release fails the changes are rolled back, and the release error is kept as the
        // one reported.
        rollback();
        m_db.m_error = error;
        return false;
    }
    m_active = false;
    return true;
}

void LocalDatabase::Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    // Only the file the savepoint was made on is touched; after a re-point or a close there is
    // nothing to roll back.
    if (m_db.m_generation == m_generation && m_db.isOpen())
        m_db.rollbackToSavepoint(m_name);
}
