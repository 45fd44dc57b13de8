#include <gtest/gtest.h>

#include "localdatabase.h"
#include "localquery.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class LocalDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QString error;
        ASSERT_TRUE(LocalDatabase::createDatabaseFile(path("project.pdb"), &error))
            << error.toStdString();
        ASSERT_TRUE(db.open(path("project.pdb"), &error)) << error.toStdString();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    void run(const QString& sql, const QVariantList& params = {})
    {
        ASSERT_TRUE(db.exec(sql, params))
            << sql.toStdString() << ": " << db.lastError().toStdString();
    }

    // The rows of a select, each as its fields' texts joined by "|".
    QStringList rows(const QString& sql, const QVariantList& params = {})
    {
        LocalQuery q(db);
        q.add(sql);
        for (int i = 0; i < params.size(); ++i)
            q.bindValue(i, params.at(i));
        EXPECT_TRUE(q.open()) << q.lastError().toStdString();
        QStringList result;
        for (q.first(); !q.eof(); q.next()) {
            QStringList fields;
            for (const QString& f : q.fieldNames())
                fields << q.asString(f);
            result << fields.join(u'|');
        }
        return result;
    }

    QTemporaryDir dir;
    LocalDatabase db;
};

TEST_F(LocalDatabaseTest, OpeningAMissingOrForeignFileFails)
{
    LocalDatabase other;
    QString error;
    EXPECT_FALSE(other.open(path("elders.pdb"), &error));
    EXPECT_FALSE(QFileInfo::exists(path("elders.pdb"))) << "the open must not create the file";
    EXPECT_TRUE(error.contains("elders.pdb")) << error.toStdString();
    EXPECT_FALSE(other.isOpen());
    EXPECT_FALSE(other.exec("select 1"));
    EXPECT_FALSE(other.lastError().isEmpty());

    QFile text(path("notities.pdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(
        QByteArray("geen database, maar een tekst die lang genoeg is voor een kop").repeated(20));
    text.close();
    EXPECT_FALSE(other.open(path("notities.pdb"), &error));
    EXPECT_FALSE(other.isOpen());
}

TEST_F(LocalDatabaseTest, CreatingOverAnExistingFileReplacesIt)
{
    run("CREATE TABLE oud (naam string(10))");
    db.close();
    ASSERT_TRUE(LocalDatabase::createDatabaseFile(path("project.pdb")));
    ASSERT_TRUE(db.open(path("project.pdb")));
    EXPECT_TRUE(db.tableNames().isEmpty());
}

TEST_F(LocalDatabaseTest, TableNamesAsCreated)
{
    run("CREATE TABLE projectinfo (keyno AutoInc, projectnaam String(50))");
    run("CREATE TABLE Uitslag (volgno string(4))");
    run(QString::fromUtf8("CREATE TABLE \"verschil_€\" (bedrag string(16))"));
    // In creation order, spelled as created, without SQLite's own bookkeeping tables.
    const QStringList expected{"projectinfo", "Uitslag", QString::fromUtf8("verschil_€")};
    EXPECT_EQ(db.tableNames(), expected);
    EXPECT_TRUE(db.hasTable("Uitslag"));
    EXPECT_FALSE(db.hasTable("uitslag"));
    // The engine's listing statement gives the same names in its "Table Name" column.
    LocalQuery q(db);
    q.add("Get tables");
    ASSERT_TRUE(q.open()) << q.lastError().toStdString();
    QStringList listed;
    for (; !q.eof(); q.next())
        listed << q.asString("Table name");
    EXPECT_EQ(listed, expected);
}

TEST_F(LocalDatabaseTest, EmptyAutoIncValueIsNumbered)
{
    run("CREATE TABLE memos (keyno AutoInc, oa_id string(20), memo Memo)");
    const struct {
        const char* what;
        LocalStatement statement;
    } cases[] = {
        {"bound empty text",
         {"insert into \"memos\"  (keyno, oa_id) values (?, ?)", {QString(""), "a"}, {}}},
        {"bound null text",
         {"insert into memos (keyno, oa_id) values (?, ?)", {QString(), "b"}, {}}},
        {"named",
         {"insert into memos (oa_id, keyno) values (:oa, :k)", {}, {{"oa", "c"}, {":k", ""}}}},
        {"literal", {"INSERT INTO memos (KEYNO, oa_id, memo) VALUES (\"\", ?, '')", {"d"}, {}}},
    };
    qint64 expected = 0;
    for (const auto& c : cases) {
        ++expected;
        ASSERT_TRUE(db.exec(c.statement)) << c.what << ": " << db.lastError().toStdString();
        EXPECT_EQ(db.lastInsertId(), expected) << c.what;
    }
    run("insert into memos (keyno, oa_id) values (?, ?)", {"10", "e"});
    EXPECT_EQ(db.lastInsertId(), 10);
    // Stored order is insertion order; the last row carries the newest number.
    EXPECT_EQ(rows("select keyno, oa_id, memo from memos"),
              (QStringList{"1|a|", "2|b|", "3|c|", "4|d|", "10|e|"}));
}

TEST_F(LocalDatabaseTest, ValuesKeepTheirColumnsType)
{
    run("CREATE TABLE adressen (id autoinc, code string(10), aantal integer, naam string(50))");
    run("insert into adressen (id, code, aantal, naam) values (?, ?, ?, ?)",
        {"", "00123", "7", QString::fromUtf8("Bouw \"#@ & Zn\" 'x'; --")});
    run("insert into adressen (id, code, aantal, naam) values (?, ?, ?, ?)",
        {"", 3.131, 8, QString()});
    // A text column keeps leading zeros and takes numbers as text; an integer column takes
    // a number given as text, and matches a text key; stored texts come back exactly as
    // written (the adapter does not touch the quote escaping); an untouched text is stored
    // as an empty text, not NULL.
    EXPECT_EQ(rows("select code, aantal, naam from adressen where id = ?", {"1"}),
              QStringList{QString::fromUtf8("00123|7|Bouw \"#@ & Zn\" 'x'; --")});
    EXPECT_EQ(rows("select code from adressen where aantal = ? and naam = ?", {"8", ""}),
              QStringList{"3.131"});
}

TEST_F(LocalDatabaseTest, BooleansReadAsTrueOrFalse)
{
    run("CREATE TABLE vragen (keyveld autoinc, tabnaam string(60), checked boolean)");
    const struct {
        QVariant written;
        const char* read;
    } cases[] = {{"true", "True"}, {"false", "False"}, {"TRUE", "True"}, {"1", "True"},
                 {"0", "False"},   {true, "True"},     {0, "False"},     {QVariant(), ""}};
    for (const auto& c : cases)
        run("insert into vragen (keyveld, tabnaam, checked) values ('', ?, ?)",
            {c.written.toString(), c.written});
    LocalQuery q(db);
    q.add("select tabnaam, checked from vragen");
    ASSERT_TRUE(q.open());
    for (const auto& c : cases) {
        EXPECT_EQ(q.asString("checked"), c.read) << c.written.toString().toStdString();
        q.next();
    }
    // Written as text by an update statement, or through the cursor: still True/False.
    run("update vragen set checked = 'true' where keyveld = 2");
    ASSERT_TRUE(q.open());
    q.next();
    EXPECT_EQ(q.asString("checked"), "True");
    EXPECT_EQ(q.asInt("checked"), 1);
    ASSERT_TRUE(q.updateCurrent("checked", "false")) << q.lastError().toStdString();
    EXPECT_EQ(q.asString("CHECKED"), "False");
    EXPECT_EQ(rows("select count(*) from vragen where checked = 0"), QStringList{"3"});
}

TEST_F(LocalDatabaseTest, FailedRewriteLeavesTheOldRows)
{
    run("CREATE TABLE uitslag (volgno string(4) NOT NULL, naam string(75))");
    run("insert into uitslag (volgno, naam) values ('0', 'Eigen bedrijf')");
    run("insert into uitslag (volgno, naam) values ('1', 'Jansen')");
    const QStringList before = rows("select * from uitslag");

    // Delete everything, then an insert the table refuses: nothing of it may stay.
    EXPECT_FALSE(
        db.execAll({{"delete from uitslag", {}, {}},
                    {"insert into uitslag (volgno, naam) values (?, ?)", {"0", "Nieuw"}, {}},
                    {"insert into uitslag (volgno, naam) values (?, ?)", {QVariant(), "x"}, {}}}));
    EXPECT_TRUE(db.lastError().contains("NOT NULL")) << db.lastError().toStdString();
    EXPECT_EQ(rows("select * from uitslag"), before);

    { // A guard that is not committed rolls back; nested guards commit with the outer one.
        LocalDatabase::Transaction outer(db);
        run("delete from uitslag");
        LocalDatabase::Transaction inner(db);
        run("insert into uitslag (volgno, naam) values ('5', 'binnen')");
        ASSERT_TRUE(inner.commit());
    }
    EXPECT_EQ(rows("select * from uitslag"), before);
    {
        LocalDatabase::Transaction t(db);
        ASSERT_TRUE(
            db.execAll({{"delete from uitslag", {}, {}},
                        {"insert into uitslag (volgno, naam) values ('0', 'Nieuw')", {}, {}}}));
        ASSERT_TRUE(t.commit());
    }
    EXPECT_EQ(rows("select * from uitslag"), QStringList{"0|Nieuw"});
}

TEST_F(LocalDatabaseTest, RepointingBetweenFiles)
{
    run("CREATE TABLE projectinfo (projectnaam string(50))");
    run("insert into projectinfo (projectnaam) values ('Villa')");
    ASSERT_TRUE(LocalDatabase::createDatabaseFile(path("projectenbestand.dba")));

    LocalQuery onProject(db);
    onProject.add("select * from projectinfo");
    ASSERT_TRUE(onProject.open());

    // Re-point the connection: the other file's tables, nothing of the first.
    ASSERT_TRUE(db.open(path("projectenbestand.dba")));
    EXPECT_EQ(db.fileName(), path("projectenbestand.dba"));
    EXPECT_TRUE(db.tableNames().isEmpty());
    run("CREATE TABLE projectinfo (projectnaam string(50))");
    run("insert into projectinfo (projectnaam) values ('Register')");
    // A row read before the re-point must not be deleted in the file the connection is on now.
    EXPECT_FALSE(onProject.deleteCurrent());
    EXPECT_EQ(rows("select * from projectinfo"), QStringList{"Register"});

    // A second connection on the first file, open at the same time.
    LocalDatabase second;
    ASSERT_TRUE(second.open(path("project.pdb")));
    EXPECT_NE(second.connectionName(), db.connectionName());
    LocalQuery q(second);
    q.add("select projectnaam from projectinfo");
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.asString("projectnaam"), "Villa");

    // Back to the first file.
    ASSERT_TRUE(db.open(path("project.pdb")));
    EXPECT_EQ(rows("select * from projectinfo"), QStringList{"Villa"});
}

TEST_F(LocalDatabaseTest, CursorStepsDeletesAndUpdates)
{
    run("CREATE TABLE adressen (id autoinc, naam string(50), foto graphic)");
    for (const char* naam : {"Aa", "Bb", "Cc"})
        run("insert into adressen (id, naam) values ('', ?)", {naam});

    LocalQuery q(db);
    q.add("select * from adressen");
    q.add("order by naam");
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.fieldNames(), (QStringList{"id", "naam", "foto"})); // no row key column
    EXPECT_TRUE(q.next());
    EXPECT_TRUE(q.next());
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.asString("naam"), "Cc"); // stays on the last row
    EXPECT_TRUE(q.setRecNo(2));
    EXPECT_EQ(q.asString("naam"), "Bb");
    EXPECT_TRUE(q.prior());
    EXPECT_FALSE(q.prior());
    EXPECT_TRUE(q.bof());

    // Delete the middle row through the cursor: it then stands on the row that followed.
    q.setRecNo(2);
    ASSERT_TRUE(q.deleteCurrent()) << q.lastError().toStdString();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.asString("naam"), "Cc");
    const QByteArray jpeg("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11);
    ASSERT_TRUE(q.updateCurrent("foto", jpeg));
    EXPECT_EQ(q.asBytes("foto"), jpeg);
    EXPECT_EQ(rows("select naam from adressen"), (QStringList{"Aa", "Cc"}));

    // A select over a join has no single row to change.
    LocalQuery join(db);
    join.add("select a.naam from adressen a join adressen b on a.id = b.id");
    ASSERT_TRUE(join.open()) << join.lastError().toStdString();
    EXPECT_EQ(join.recordCount(), 2);
    EXPECT_FALSE(join.deleteCurrent());

    // Empty result: both flags, no current record, empty fields.
    LocalQuery none(db);
    none.add("select * from adressen where naam = :naam");
    none.bindValue("naam", "Zz");
    ASSERT_TRUE(none.open());
    EXPECT_TRUE(none.bof() && none.eof());
    EXPECT_EQ(none.recNo(), 0);
    EXPECT_EQ(none.asString("naam"), "");
    EXPECT_FALSE(none.deleteCurrent());
}

TEST_F(LocalDatabaseTest, EmptyTableStatements)
{
    run("CREATE TABLE planning (naam string(50))");
    run("insert into planning (naam) values ('fase 1')");
    run("EMPTY TABLE planning");
    EXPECT_TRUE(rows("select * from planning").isEmpty());
    run("empty table if exists \"uittrekstaten\"");
    EXPECT_FALSE(db.exec("EMPTY TABLE uittrekstaten"));
}

} // namespace
