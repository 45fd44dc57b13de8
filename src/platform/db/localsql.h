#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Text-level helpers for the SQL the program sends to its local SQLite files: the column
// type map of table definitions, the engine statements SQLite lacks, and the small amount
// of statement analysis the adapter needs. Quoted texts, quoted names and comments are
// never taken for SQL structure.
namespace LocalSql {

// Turns a CREATE TABLE statement, or a bare column list with or without its parentheses,
// from the program's column types into SQLite's:
//   string(n) / String (70) -> VARCHAR(n)      Memo -> TEXT
//   AutoInc -> INTEGER PRIMARY KEY AUTOINCREMENT
//   integer -> INTEGER   boolean -> BOOLEAN   date -> TEXT   graphic -> BLOB
// Keyword case does not matter; names and everything else are kept as written, and SQLite
// types already in the text stay as they are.
QString translateDdl(const QString& text);

bool isCreateTable(const QString& sql);

// "Get tables": the listing of the file's tables, one row per table in column "Table Name".
bool isGetTables(const QString& sql);
QString getTablesSelect();

// "EMPTY TABLE x" and "empty table if exists "x"".
struct EmptyTable {
    QString table;
    bool ifExists = false;
};
std::optional<EmptyTable> parseEmptyTable(const QString& sql);

// A single-row "INSERT INTO t (columns) VALUES (values)".
struct InsertShape {
    QString table;
    QStringList columns;        // unquoted
    QStringList values;         // each value expression as written, trimmed
    QList<int> positionalIndex; // per value: index of its "?" placeholder, or -1
    qsizetype valuesStart = 0;  // range of the text between the VALUES parentheses
    qsizetype valuesEnd = 0;
};
std::optional<InsertShape> parseInsert(const QString& sql);
// The statement with its value list replaced.
QString replaceInsertValues(const QString& sql, const InsertShape& shape,
                            const QStringList& values);

// The select with the row key of its table as an extra first column, named rowKeyColumn(),
// so that the current row can later be changed or deleted; empty when the select is not a
// plain select of rows (distinct, grouped, aggregated or compound).
QString selectWithRowKey(const QString& sql);
QString rowKeyColumn();
// The first table named after FROM, unquoted; empty when there is none.
QString selectTable(const QString& sql);

QString quoteIdentifier(const QString& name);
// Splits at commas that stand outside parentheses, quotes and comments.
QStringList splitTopLevel(const QString& text);

} // namespace LocalSql
