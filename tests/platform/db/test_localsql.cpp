/*
 * Checks the LocalSql text helpers without opening any database. translateDdl rewrites the
 * engine's column types into SQLite types and leaves names, quoted identifiers and literals as
 * they are. The parsers recognise EMPTY TABLE, Get tables, CREATE TABLE and single-row inserts.
 * selectWithRowKey adds a rowid column only to selects whose result rows each stand for one stored
 * row. The cases are table driven, so each failure prints its input.
 */
#include <gtest/gtest.h>

#include "localsql.h"

TEST(LocalSqlTypeMap, TranslatesColumnTypes)
{
    // Each case pairs an input with its exact expected output, compared as whole strings, so the
    // newlines and spacing of the input must come through translation unchanged.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // Statement built from lines, as the project creation sends it.
        {"CREATE TABLE aannemers\n(id autoinc,\naannemer_id string(12)\n)",
         "CREATE TABLE aannemers\n(id INTEGER PRIMARY KEY AUTOINCREMENT,\naannemer_id "
         "VARCHAR(12)\n)"},
        {"create table t (naam String (70), tekst Memo, n integer, b boolean, d date, f graphic)",
         "create table t (naam VARCHAR(70), tekst TEXT, n INTEGER, b BOOLEAN, d TEXT, f BLOB)"},
        {"CREATE TABLE vragen (keyveld AutoInc, vn_item INTEGER, checked BOOLEAN, ref memo)",
         "CREATE TABLE vragen (keyveld INTEGER PRIMARY KEY AUTOINCREMENT, vn_item INTEGER, "
         "checked BOOLEAN, ref TEXT)"},
        // Column lists with and without their parentheses.
        {"(keyno AutoInc, volgno Integer)",
         "(keyno INTEGER PRIMARY KEY AUTOINCREMENT, volgno INTEGER)"},
        {"tabnaam string(60), n1 STRING(10)", "tabnaam VARCHAR(60), n1 VARCHAR(10)"},
        // Only the type is mapped, never a name that looks like one; quoted names and
        // literals stay as written.
        {"CREATE TABLE \"verschil_€\" (date date, \"string\" string(4), memo Memo)",
         "CREATE TABLE \"verschil_€\" (date TEXT, \"string\" VARCHAR(4), memo TEXT)"},
        {"CREATE TABLE t (s string(10) DEFAULT 'a,b(c', k AutoInc PRIMARY KEY)",
         "CREATE TABLE t (s VARCHAR(10) DEFAULT 'a,b(c', k INTEGER PRIMARY KEY AUTOINCREMENT)"},
        // SQLite's own types pass unchanged.
        {"CREATE TABLE x (id INTEGER PRIMARY KEY AUTOINCREMENT, s VARCHAR(5), m TEXT, g BLOB)",
         "CREATE TABLE x (id INTEGER PRIMARY KEY AUTOINCREMENT, s VARCHAR(5), m TEXT, g BLOB)"},
    };
    // fromUtf8 is needed because the euro sign in the quoted table name is stored as UTF-8 in the
    // source literal.
    for (const auto& c : cases)
        EXPECT_EQ(LocalSql::translateDdl(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in;
}

TEST(LocalSqlStatements, RecognisesEngineStatements)
{
    // parseEmptyTable gives an empty result for any other statement, and otherwise the bare table
    // name plus whether "if exists" was written.
    const auto plain = LocalSql::parseEmptyTable("EMPTY TABLE planning");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->table, "planning");
    EXPECT_FALSE(plain->ifExists);

    // Lower-case keywords, quotes around the name and a trailing semicolon must all be accepted,
    // and the quotes stripped from the name.
    const auto quoted = LocalSql::parseEmptyTable("empty table if exists \"uittrekstaten\";");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->table, "uittrekstaten");
    EXPECT_TRUE(quoted->ifExists);

    // The keywords inside a string literal must not be recognised, here and in isCreateTable
    // below.
    EXPECT_FALSE(LocalSql::parseEmptyTable("select 'EMPTY TABLE x'"));
    EXPECT_TRUE(LocalSql::isGetTables("Get tables"));
    EXPECT_FALSE(LocalSql::isCreateTable("insert into t values ('CREATE TABLE')"));
}

TEST(LocalSqlStatements, ParsesInsertValuesWithPlaceholders)
{
    // The quoted table name and the double space before the column list must be accepted, and the
    // values mix positional "?", a literal holding a comma and a question mark, and a named ":m".
    const auto shape = LocalSql::parseInsert(
        "insert into \"memos\"  (keyno, aktiviteits_id, oa_id, memo) values (?, 'a,?', ?, :m)");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->table, "memos");
    EXPECT_EQ(shape->columns, (QStringList{"keyno", "aktiviteits_id", "oa_id", "memo"}));
    // values keep each expression as written, quotes included, because they split only at commas
    // outside literals; positionalIndex numbers only the real "?" placeholders, so the third value
    // gets 1, and literals and named parameters get -1.
    EXPECT_EQ(shape->values, (QStringList{"?", "'a,?'", "?", ":m"}));
    // The "?" inside the literal is no placeholder.
    EXPECT_EQ(shape->positionalIndex, (QList<int>{0, -1, 1, -1}));

    // A multi-row insert and an insert from a select are refused, because the result holds exactly
    // one value per column.
    EXPECT_FALSE(LocalSql::parseInsert("insert into t (a) values (1), (2)"));
    EXPECT_FALSE(LocalSql::parseInsert("insert into t (a, b) select a, b from u"));
}

TEST(LocalSqlStatements, RowKeyOnlyForPlainSelects)
{
    // The rowid goes first under a fixed alias, so cursor code can find the stored row to change
    // while field lists leave that column out.
    EXPECT_EQ(LocalSql::selectWithRowKey("select * from t where a = ?"),
              "select rowid AS \"pellasto_rowkey\", * from t where a = ?");
    // Distinct, aggregate, grouped and union selects give rows that match no single stored row, so
    // they get no key and the result is an empty string.
    for (const char* sql : {"select distinct naam from t", "select count(*) from t",
                            "select a from t group by a", "select a from t union select b from u"})
        EXPECT_TRUE(LocalSql::selectWithRowKey(sql).isEmpty()) << sql;
    // The table name must be taken after the real "from", not the one inside the literal, and
    // returned without its quotes.
    EXPECT_EQ(LocalSql::selectTable("select * from \"verschil_€\" where x = 'from y'"),
              QString::fromUtf8("verschil_€"));
}
