/*
 * Tests datafiles_controleren, the startup step that creates the five databases of a profile. It
 * checks each database's tables in creation order with their exact columns, and the default
 * building types seeded into bouwtypes. It also checks the settings file and the template folder,
 * and that a second start leaves every file's bytes and modification time untouched. Further tests
 * cover an older projects register that gets only the missing link table, a register that cannot
 * be created and stops all later steps, and databestanden::maakDatabase removing or restoring its
 * file when a statement fails.
 */
#include <QDirIterator>
#include <QMap>
#include <filesystem>

#include "instellingen_fixture.h"
#include "localdatabase.h"
#include "profilefile.h"
#include "settings/databestanden.h"
#include "settings/u_algemene_instellingen.h"

using Dialogs::Script;

namespace {

// Expected layout of one database file. QMap orders tables by name, so the creation order the
// tests compare against is kept separately in volgorde.
struct Verwacht {
    const char* bestand;
    QMap<QString, QStringList> tabellen; // in creation order by the list below
    QStringList volgorde;
};

// Built once on first use. Columns are written as "name TYPE" as the test reader reports them,
// with "pk" marking the key column.
const QList<Verwacht>& verwachteDatabases()
{
    static const QList<Verwacht> lijst = {
        {"projectenbestand.dba",
         {{"projecten",
           {"project_id VARCHAR(7)", "project_no VARCHAR(10)", "bouwtype VARCHAR(40)",
            "naam VARCHAR(75)", "adres VARCHAR(50)", "postcode VARCHAR(7)", "plaats VARCHAR(75)",
            "opdrachtgever VARCHAR(50)", "opdrachtgever_id VARCHAR(10)", "architect VARCHAR(50)",
            "architect_id VARCHAR(10)", "constructeur VARCHAR(50)", "constructeur_id VARCHAR(10)",
            "datum_aanbesteding VARCHAR(10)", "datum_binnen VARCHAR(10)",
            "calculator VARCHAR(50)"}},
          {"uitslag",
           {"project_id VARCHAR(7)", "volgno VARCHAR(3)", "naam VARCHAR(75)", "plaats VARCHAR(75)",
            "bedrag VARCHAR(12)", "verschil_€ VARCHAR(12)", "verschil_% VARCHAR(12)",
            "oa_id VARCHAR(10)"}},
          {"adressen",
           {"id INTEGER pk", "beroep VARCHAR(15)", "naam VARCHAR(75)", "adres VARCHAR(75)",
            "postcode VARCHAR(10)", "plaats VARCHAR(75)", "telefoon VARCHAR(15)",
            "email VARCHAR(75)", "contact VARCHAR(75)", "mobiel VARCHAR(15)"}},
          {"koppeling",
           {"id INTEGER pk", "id_aannemer VARCHAR(12)", "id_onderaannemer VARCHAR(12)"}},
          {"archief",
           {"id INTEGER pk", "project_id VARCHAR(10)", "datum_aanbesteding VARCHAR(10)",
            "stb_kode VARCHAR(15)", "oa_id VARCHAR(10)", "offertekode VARCHAR(10)",
            "volgno VARCHAR(4)", "naam VARCHAR(75)", "bedrag VARCHAR(10)", "verschil VARCHAR(10)",
            "percentage VARCHAR(6)", "oa_percentage VARCHAR(6)", "ep_percentage VARCHAR(6)",
            "kp_percentage VARCHAR(6)", "bouwtype VARCHAR(40)"}},
          {"planningdetails",
           {"project_id VARCHAR(7)", "omschrijving VARCHAR(75)", "datum VARCHAR(10)",
            "notitie TEXT"}},
          {"weekends_werken", {"project_id VARCHAR(7)", "datum VARCHAR(10)"}}},
         {"projecten", "uitslag", "adressen", "koppeling", "archief", "planningdetails",
          "weekends_werken"}},
        {"standaard_vragen.dba",
         {{"vragen",
           {"volgno INTEGER", "stabukode VARCHAR(20)", "stabuomschrijving VARCHAR(100)",
            "regelkode VARCHAR(20)", "regelomschrijving VARCHAR(100)",
            "regelhoeveelheid VARCHAR(10)", "regeleenheid VARCHAR(10)"}}},
         {"vragen"}},
        {"bouwtypes.dba",
         {{"bouwtypes", {"standaard VARCHAR(1)", "bouwtype VARCHAR(40)"}}},
         {"bouwtypes"}},
        {"prijzenbestand.dba",
         {{"prijzen",
           {"id INTEGER pk", "kode VARCHAR(20)", "aktiviteit VARCHAR(50)",
            "omschrijving VARCHAR(60)", "hoeveelheid VARCHAR(15)", "eenheid VARCHAR(7)",
            "ehp VARCHAR(10)", "datum TEXT", "project_naam VARCHAR(75)", "oa_naam VARCHAR(75)",
            "project_id VARCHAR(8)", "oa_id VARCHAR(10)", "notitie TEXT"}}},
         {"prijzen"}},
        {"personeelsbestand.db",
         {{"tabel",
           {"keyveld INTEGER pk", "functie VARCHAR(70)", "naam VARCHAR(70)", "telefoon VARCHAR(14)",
            "mobiel VARCHAR(14)", "fax VARCHAR(14)", "e_mail VARCHAR(70)", "fotos BLOB"}},
          {"hoofding", {"hoofding TEXT"}}},
         {"tabel", "hoofding"}},
    };
    return lijst;
}

// Every file below a folder with its bytes and its modification time in nanoseconds.
QMap<QString, QPair<QByteArray, qint64>> momentopname(const QString& map)
{
    QMap<QString, QPair<QByteArray, qint64>> uit;
    // Directories are listed as well as files, so a folder whose modification time changes also
    // shows up as a difference.
    QDirIterator it(map, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        QFile f(pad);
        QByteArray inhoud;
        // Only regular files are read; directories, and any file that cannot be opened, are
        // recorded with empty bytes.
        if (it.fileInfo().isFile() && f.open(QIODevice::ReadOnly))
            inhoud = f.readAll();
        // encodeName turns the path into the local 8-bit file name that std::filesystem expects.
        const auto tijd = std::filesystem::last_write_time(QFile::encodeName(pad).toStdString());
        uit.insert(pad, {inhoud, qint64(tijd.time_since_epoch().count())});
    }
    return uit;
}

} // namespace

class DatabestandenTest : public InstellingenTest {};

TEST_F(DatabestandenTest, FirstStartMakesEveryDatabaseWithItsTablesAndColumns)
{
    Tf_s& f = start();
    // If the check fails, all recorded messages are joined with "|" and shown as the failure text.
    ASSERT_TRUE(f.datafiles_controleren()) << Script::messages().join("|").toStdString();
    EXPECT_TRUE(Script::messages().isEmpty()) << Script::messages().join("|").toStdString();

    // For each database: the file exists, its tables are exactly volgorde in that order, each
    // table has exactly its expected columns, and each table except bouwtypes has no rows.
    for (const Verwacht& db : verwachteDatabases()) {
        SCOPED_TRACE(db.bestand);
        ASSERT_TRUE(QFileInfo::exists(data(db.bestand)));
        Sqlite lezer(data(db.bestand));
        EXPECT_EQ(lezer.tabellen(), db.volgorde);
        for (const QString& tabel : db.volgorde)
            EXPECT_EQ(lezer.kolommen(tabel), db.tabellen.value(tabel)) << tabel.toStdString();
        for (const QString& tabel : db.volgorde) {
            if (tabel != "bouwtypes") {
                EXPECT_TRUE(lezer.rijen("select * from \"" + tabel + "\"").isEmpty());
            }
        }
    }
    // bouwtypes is the only table seeded with rows: six building types, with "1" in standaard only
    // on nieuwbouw.
    EXPECT_EQ(Sqlite(data("bouwtypes.dba")).rijen("select standaard, bouwtype from bouwtypes"),
              QStringList({"1|nieuwbouw", "0|verbouw", "0|restauratie", "0|woningbouw",
                           "0|industriebouw", "0|hallenbouw"}));
    // No creator makes the activities database; nothing is left half-made.
    EXPECT_FALSE(QFileInfo::exists(data("aktiviteitenbestand.dba")));
    // Five files means the five expected databases and nothing else, such as a leftover temporary
    // or partly made file.
    EXPECT_EQ(QDir(data("")).entryList(QDir::Files).size(), 5);
    EXPECT_TRUE(QFileInfo(QDir(f.profielmap).filePath("onderleggers/opdrachtgenerator")).isDir());
    // The shared connection stays on the projects register.
    EXPECT_EQ(f.ACRDatabase1->fileName(), data("projectenbestand.dba"));
    EXPECT_EQ(f_algemene_instellingen, nullptr);

    // The hidden settings screen wrote every entry it owns.
    ProfileFile ini(f.algemene_instellingen);
    // Checks a sample of entries from four sections written by the hidden settings screen. For the
    // password, only its presence is checked.
    EXPECT_EQ(ini.readString("algemeen", "datuminstelling"), "1,januari,2031,-|");
    EXPECT_EQ(ini.readString("verbindingswoorden", "laatst"), "X en het X");
    EXPECT_EQ(ini.readString("word", "rechter_marge"), "25");
    EXPECT_EQ(ini.readString("aktiviteittabsfont", "vouwlijn"), "72");
    EXPECT_TRUE(ini.valueExists("pellasto", "wachtwoord"));
}

// Between the two starts, a row is inserted into the register. Then the first form is destroyed
// and a second one is started on the same profile folder. The key set, bytes and modification
// times in the folder must all stay equal, so the check must neither rewrite nor touch any
// existing file.
TEST_F(DatabestandenTest, SecondStartChangesNothing)
{
    ASSERT_TRUE(start().datafiles_controleren());
    const QString profielmap = s->profielmap;
    // Tables and rows a user made in the meantime stay.
    {
        Sqlite register_(data("projectenbestand.dba"));
        register_.rijen("insert into projecten (project_id, naam) values ('P1', 'school')");
    }
    const auto voor = momentopname(profielmap);
    s.reset();
    Tf_s& tweede = start();
    ASSERT_EQ(tweede.profielmap, profielmap);
    ASSERT_TRUE(tweede.datafiles_controleren());
    EXPECT_TRUE(Script::messages().isEmpty());
    const auto na = momentopname(profielmap);
    EXPECT_EQ(na.keys(), voor.keys());
    for (auto it = voor.cbegin(); it != voor.cend(); ++it) {
        EXPECT_EQ(na.value(it.key()).first, it.value().first) << it.key().toStdString();
        EXPECT_EQ(na.value(it.key()).second, it.value().second) << it.key().toStdString();
    }
}

// An existing register with an older schema and an extra table gets only the missing koppeling
// table, added at the end. The projecten table is not widened to the full column list, its row
// survives, and the later databases are still made.
TEST_F(DatabestandenTest, OlderRegisterGetsTheLinkTableAndKeepsItsData)
{
    Tf_s& f = start();
    {
        LocalDatabase db;
        ASSERT_TRUE(LocalDatabase::createDatabaseFile(data("projectenbestand.dba")));
        ASSERT_TRUE(db.open(data("projectenbestand.dba")));
        ASSERT_TRUE(db.exec("CREATE TABLE \"projecten\" (project_id string(7), naam string(75))"));
        ASSERT_TRUE(db.exec("CREATE TABLE \"modellenoverzicht\" (naam string(75))"));
        ASSERT_TRUE(
            db.exec("insert into projecten (project_id, naam) values (?, ?)", {"P7", "sporthal"}));
    }
    ASSERT_TRUE(f.datafiles_controleren());
    Sqlite lezer(data("projectenbestand.dba"));
    EXPECT_EQ(lezer.tabellen(), QStringList({"projecten", "modellenoverzicht", "koppeling"}));
    EXPECT_EQ(lezer.kolommen("koppeling"), QStringList({"id INTEGER pk", "id_aannemer VARCHAR(12)",
                                                        "id_onderaannemer VARCHAR(12)"}));
    EXPECT_EQ(lezer.rijen("select project_id, naam from projecten"), QStringList{"P7|sporthal"});
    EXPECT_TRUE(QFileInfo::exists(data("personeelsbestand.db")));
}

TEST_F(DatabestandenTest, RegisterThatCannotBeMadeStopsTheChecks)
{
    Tf_s& f = start();
    // Removing the data folder makes creating the register fail, which is the first step of the
    // check.
    ASSERT_TRUE(QDir(data("")).removeRecursively());
    EXPECT_FALSE(f.datafiles_controleren());
    ASSERT_EQ(Script::shown().size(), 1);
    // Exactly one dialog appears: an error with caption Foutmelding whose text begins with the
    // register message followed by "\n\r".
    EXPECT_EQ(Script::shown().first().caption, "Foutmelding");
    EXPECT_TRUE(Script::messages().first().startsWith(
        "Pellasto kon het projectenbestand niet aanmaken\n\r"));
    EXPECT_FALSE(QFileInfo::exists(data("personeelsbestand.db")));
    // The later steps did not run: no settings written, no template folder.
    EXPECT_FALSE(QFileInfo::exists(f.algemene_instellingen));
    EXPECT_FALSE(QFileInfo::exists(QDir(f.profielmap).filePath("onderleggers/opdrachtgenerator")));
}

// The statement list fails at its third statement, an insert into a missing table. In both passes,
// maakDatabase returns false with a reason naming that table, and closes the connection. For a new
// path no file remains and the folder stays empty. For an existing database the file keeps its old
// bytes and stays the only file.
TEST_F(DatabestandenTest, FailedCreationLeavesNoHalfMadeDatabase)
{
    QTemporaryDir map;
    const QString pad = map.filePath("bouwtypes.dba");
    const QList<LocalStatement> fout = {
        {"CREATE TABLE \"bouwtypes\" (standaard string(1), bouwtype string(40))", {}, {}},
        {"INSERT INTO bouwtypes (standaard, bouwtype) VALUES (?, ?)", {"1", "nieuwbouw"}, {}},
        {"INSERT INTO ontbrekend (x) VALUES (?)", {"1"}, {}},
    };
    LocalDatabase db;
    // One LocalDatabase object is reused across both passes, so the first failure must have left
    // it closed.
    for (const bool bestaatAl : {false, true}) {
        SCOPED_TRACE(bestaatAl ? "replacing" : "new");
        QByteArray oud;
        if (bestaatAl) {
            // Before the replacing pass, a valid bouwtypes database is made with maak, and its
            // bytes are saved for comparison.
            ASSERT_TRUE(databestanden::maak(databestanden::Database::Bouwtypesbestand, db, pad));
            oud = lees(pad);
        }
        QString reden;
        EXPECT_FALSE(databestanden::maakDatabase(db, pad, fout, &reden));
        EXPECT_TRUE(reden.contains("ontbrekend")) << reden.toStdString();
        EXPECT_EQ(QFileInfo::exists(pad), bestaatAl);
        EXPECT_EQ(lees(pad), oud);
        EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), bestaatAl ? 1 : 0);
        EXPECT_FALSE(db.isOpen());
    }
}

// Any earlier contents are replaced by a single marker line ending in CRLF. A path inside a folder
// that does not exist fails and fills in the reason.
TEST_F(DatabestandenTest, AutoHeadingsFileHoldsItsMarkerLine)
{
    QTemporaryDir map;
    const QString pad = map.filePath("autokoppen.wiz");
    schrijf(pad, "oud\r\nkop 1\r\nkop 2\r\n");
    ASSERT_TRUE(databestanden::maakAutokoppenbestand(pad));
    EXPECT_EQ(lees(pad), "autokoppenbestand\r\n");
    QString reden;
    EXPECT_FALSE(
        databestanden::maakAutokoppenbestand(map.filePath("geen/map/autokoppen.wiz"), &reden));
    EXPECT_FALSE(reden.isEmpty());
}
