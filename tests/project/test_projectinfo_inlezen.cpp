/*
 * Tests how the project dialog reads a project database into its controls and how leegmaken clears
 * them. Project and staff rows go into named line edits and combo boxes, tender results are merged
 * with an address register into the result grid, and planning rows fill three fixed date pickers
 * plus dynamic rows. Older schemas, missing files and several system date formats are covered.
 * Stored text uses "#@" where the dialog shows a double quote, as the expectations show.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "advstringgrid.h"
#include "clock.h"
#include "localquery.h"
#include "project/uitslag.h"
#include "projectinfo_fixture.h"
#include "rtf.h"
#include "systemlocale.h"

namespace {

// Looks up a line edit by object name so the field table can name widgets as text; a missing
// widget fails the test and yields an empty string instead of a null dereference.
QString veld(const Tf_projectinfo& pi, const char* naam)
{
    auto* e = pi.findChild<QLineEdit*>(QLatin1String(naam));
    EXPECT_TRUE(e) << naam;
    return e ? e->text() : QString();
}

// 29 columns in the order of the 29 placeholders and values of the full insert below.
const char* const projectinfoKolommen =
    "basismap, projectnaam, projectno, bouwtype, adres, postcode, plaats, telefoon, email, "
    "opdrachtgever, "
    "opdrachtgever_id, architect, architect_id, constructeur, constructeur_id, calculator, paraaf, "
    "aanvraag_binnen, offertedatum, datum_aanbesteding, oacode, projectcode, extra, "
    "uniek_gridnummer, "
    "serverdagen, aanmaakdatum, aanmaakversie, opslagdatum, opslagversie";

} // namespace

TEST_F(ProjectinfoTest, RecordControlsFromTheProjectDatabase)
{
    LocalDatabase bt;
    ASSERT_TRUE(databestanden::maak(databestanden::Database::Bouwtypesbestand, bt,
                                    datapad("bouwtypes.dba")));
    pi->bouwtypebox_vullen(datapad("bouwtypes.dba"));
    // Six types are expected from the freshly made building-types file.
    EXPECT_EQ(pi->bouwtypecombo->count(), 6);
    EXPECT_EQ(pi->bouwtypecombo->currentText(), "nieuwbouw"); // the standard type

    // The settings define kavel, bestek and opdrachtnummer; the project below also stores "weg",
    // which is not defined.
    algemeen("extra_velden", "kavel", "[leeg]");
    algemeen("extra_velden", "bestek", "[leeg]");
    algemeen("extra_velden", "opdrachtnummer", "[leeg]");

    LocalDatabase db;
    const QString pad = maakProject(db, "Villa Zon");
    sql(db,
        QStringLiteral("insert into projectinfo (%1) values "
                       "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
            .arg(projectinfoKolommen),
        {"/elders/",
         "Villa #@Zon#@",
         "P-24-01",
         "verbouw",
         "Dorpsstraat 1",
         "8011 AB",
         "Zwolle",
         "038-1234567",
         "werk@villa.nl",
         "Gemeente #@Zwolle#@",
         "3",
         "Archi BV",
         "12",
         "Constructo",
         "44",
         "Piet Calc",
         "PC",
         "01-02-2024",
         "15-02-2024",
         "01-03-2024",
         "0042",
         "0815",
         "kavel~12\r\nweg~kwijt\r\nbestek~B#@13#@",
         "17",
         "56",
         "01-02-2024",
         "versie 1.2.3",
         "20-02-2024",
         "versie 1.2.4"});
    sql(db, "insert into personeel values (?,?,?,?,?,?,?,?,?,?,?,?)",
        {"Ineke", "0611", "i@b.nl", "Olga", "0622", "o@b.nl", "Uko", "0633", "u@b.nl", "Ad", "0644",
         "a@b.nl"});

    pi->projectinformatie_inlezen(db);

    // The stored basismap "/elders/" is not shown: Edit11 gets the projects folder under the
    // profile, with a trailing slash.
    const QString basis = QDir(profielmap()).filePath("projecten") + "/";
    const struct {
        const char* naam;
        QString waarde;
    } velden[] = {
        {"Edit11", basis},
        {"Edit12", "Villa \"Zon\""},
        {"Edit13", "P-24-01"},
        {"Edit21", "Dorpsstraat 1"},
        {"Edit22", "8011 AB"},
        {"Edit23", "Zwolle"},
        {"edit24", "038-1234567"},
        {"Edit25", "werk@villa.nl"},
        {"Edit31", "Gemeente \"Zwolle\""},
        {"opdrachtgever_id", "3"},
        {"Edit32", "Archi BV"},
        {"architect_id", "12"},
        {"Edit33", "Constructo"},
        {"constructeur_id", "44"},
        {"edit41A", "Piet Calc"},
        {"Edit41B", "PC"},
        {"oacode", "0042"},
        {"projectcode", "0815"},
        {"uniek_gridnummer", "17"},
        {"Edit4", "56"},
        {"Edit5", "01-02-2024"},
        {"Edit6", "versie 1.2.3"},
        {"Edit7", "20-02-2024"},
        {"Edit8", "versie 1.2.4"},
        {"Edit24P", "Ineke"},
        {"Edit25P", "0611"},
        {"Edit26P", "i@b.nl"},
        {"Edit27P", "Olga"},
        {"Edit28P", "0622"},
        {"Edit29P", "o@b.nl"},
        {"Edit30P", "Uko"},
        {"Edit31P", "0633"},
        {"Edit32P", "u@b.nl"},
        {"Edit33P", "Ad"},
        {"Edit34P", "0644"},
        {"Edit35P", "a@b.nl"},
    };
    for (const auto& v : velden)
        EXPECT_EQ(veld(*pi, v.naam), v.waarde) << v.naam;
    EXPECT_EQ(pi->bouwtypecombo->currentText(), "verbouw");
    // The bouwtype member is set to the stored type as well as the combo.
    EXPECT_EQ(bouwtype, "verbouw");
    // The server-days combo shows the same 56 as Edit4.
    EXPECT_EQ(pi->ComboBox1->currentText(), "56");
    // Memo1 keeps every stored extra line, split on CRLF and with "#@" turned into quotes, "weg"
    // included.
    EXPECT_EQ(pi->Memo1, QStringList({"kavel~12", "weg~kwijt", "bestek~B\"13\""}));

    // The bookmarks of the settings with the project's values; "weg" is no longer listed.
    const GridModel& extra = pi->extra->model();
    // Row 0 is the header; rows 1 to 3 follow the order of the settings, and opdrachtnummer, with
    // no stored value, gets an empty cell.
    ASSERT_EQ(extra.rowCount(), 4);
    const char* bladwijzers[][2] = {{"kavel", "12"}, {"bestek", "B\"13\""}, {"opdrachtnummer", ""}};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(extra.cell(0, r), bladwijzers[r - 1][0]);
        EXPECT_EQ(extra.cell(1, r), bladwijzers[r - 1][1]);
    }
    EXPECT_FALSE(pi->extra->isHidden());
    // With bookmarks present the grid shows and Label9 is hidden.
    EXPECT_TRUE(pi->Label9->isHidden());
}

TEST_F(ProjectinfoTest, OlderProjectShowsUnknownLaterValuesAndKeepsIdsFromTheFirstMissingOne)
{
    algemeen("extra_velden", "kavel", "[leeg]");
    const QString pad = QDir(profielmap()).filePath("projecten/Oud/Oud.pdb");
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(LocalDatabase::createDatabaseFile(pad));
    LocalDatabase db;
    ASSERT_TRUE(db.open(pad));
    // An older schema: no serverdagen, creation or save columns, no architect_id or
    // constructeur_id, and a building type the combo does not list.
    sql(db,
        "CREATE TABLE projectinfo (keyno AutoInc, projectnaam String(50), bouwtype String(50), "
        "opdrachtgever String(50), opdrachtgever_id String(5), architect String(50), extra Memo, "
        "uniek_gridnummer String(10))");
    sql(db,
        "CREATE TABLE personeel (ink_naam string(50), ink_telefoon string(15), ink_email "
        "string(50), "
        "org_naam string(50), org_telefoon string(15), org_email string(50), uit_naam string(50), "
        "uit_telefoon string(15), uit_email string(50), adm_naam string(50), adm_telefoon "
        "string(15), "
        "adm_email string(50))");
    sql(db, "insert into projectinfo (projectnaam, bouwtype, opdrachtgever_id, extra, "
            "uniek_gridnummer) "
            "values ('Oud', 'kasteelbouw', '7', '', '')");
    pi->bouwtypecombo->addItems({"nieuwbouw", "verbouw"});
    // Pre-filled values show which fields are overwritten: opdrachtgever_id has a column and
    // becomes "7", while the ids without a column keep "A7" and "C9".
    pi->opdrachtgever_id->setText("1");
    pi->architect_id->setText("A7");
    pi->constructeur_id->setText("C9");
    pi->Edit24P->setText("van een vorig project");

    pi->projectinformatie_inlezen(db);

    // Edit4 to Edit8 show serverdagen and the creation and save data, absent here, so each shows
    // "onbekend" and the combo has no selection.
    for (const char* naam : {"Edit4", "Edit5", "Edit6", "Edit7", "Edit8"})
        EXPECT_EQ(veld(*pi, naam), "onbekend") << naam;
    EXPECT_EQ(pi->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(pi->opdrachtgever_id->text(), "7");
    EXPECT_EQ(pi->architect_id->text(), "A7");
    EXPECT_EQ(pi->constructeur_id->text(), "C9");
    // An empty uniek_gridnummer is shown as "0".
    EXPECT_EQ(pi->uniek_gridnummer->text(), "0");
    EXPECT_EQ(pi->bouwtypecombo->currentText(), "nieuwbouw"); // unknown type: the first one
    EXPECT_EQ(pi->Edit24P->text(), "");                       // no staff row: empty fields
    EXPECT_EQ(pi->Edit11->text(), QDir(profielmap()).filePath("projecten") + "/");
    // A project saved before any bookmark was defined still lists the bookmarks defined now.
    EXPECT_EQ(pi->extra->model().cell(0, 1), "kavel");
    EXPECT_FALSE(pi->extra->isHidden());
}

TEST_F(ProjectinfoTest, TenderResultTakesNamesFromTheAddressBookAndKeepsUnknownOnes)
{
    // The register's two entries match stored ids 1 and 2 in order; id 99 matches none, and the
    // empty id is the own company.
    const QString register_ = maakRegister({{"Bouw A nieuw", "Zwolle"}, {"Bouw #@B#@", "Kampen"}});
    LocalDatabase db;
    const QString pad = maakProject(db, "Villa");
    const QVariantList rijen[] = {
        {"1", "Bouw A", "Zwol", "950.000", "", "", "950000", "1"},
        {"2", "Eigen bedrijf", "", "1.000.000", "50.000", "5,3", "1000000", ""},
        {"3", "Weg #@BV#@", "Urk", "1.100.000", "150.000", "15,8", "1100000", "99"},
        {"4", "Bouw B oud", "Kampen", "1.200.000", "250.000", "26,3", "1200000", "2"},
    };
    for (const QVariantList& r : rijen)
        sql(db, "insert into uitslag values (?,?,?,?,?,?,?,?)", r);
    // Column 7 of row 1 is set before reading and survives; the stored eighth value lands in
    // column 8.
    pi->uitslag->model().setCell(7, 1, "blijft");

    pi->uitslag_inlezen(db, register_);

    const GridModel& g = pi->uitslag->model();
    // Header plus the four stored rows. Rows with ids 1 and 2 take name and city from the register
    // ("Zwol" becomes "Zwolle"), while rows without a match keep their stored text with quotes
    // restored.
    ASSERT_EQ(g.rowCount(), 5);
    const char* verwacht[][9] = {
        {"1", "Bouw A nieuw", "Zwolle", "950.000", "", "", "950000", "blijft", "1"},
        {"2", "Eigen bedrijf", "", "1.000.000", "50.000", "5,3", "1000000", "", ""},
        {"3", "Weg \"BV\"", "Urk", "1.100.000", "150.000", "15,8", "1100000", "", "99"},
        {"4", "Bouw \"B\"", "Kampen", "1.200.000", "250.000", "26,3", "1200000", "", "2"},
    };
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < uitslag::kolommen; ++c)
            EXPECT_EQ(g.cell(c, r), verwacht[r - 1][c]) << "cell " << c << "," << r;
    // Row 1 has a height, unlike the cleared grid in which row 1 is hidden.
    EXPECT_GT(g.rowHeight(1), 0);
    // The caller's connection stays on the project database.
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(db.fileName(), pad);
    LocalQuery q(db);
    q.add("select * from uitslag");
    EXPECT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 4);
}

TEST_F(ProjectinfoTest, EmptyTenderResultKeepsTheClearedGrid)
{
    LocalDatabase db;
    maakProject(db, "Villa");
    // A missing register file and an empty uitslag table leave the cleared layout: header plus one
    // empty row of height 0.
    pi->uitslag_inlezen(db, datapad("ontbreekt.dba"));
    const GridModel& g = pi->uitslag->model();
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.rowHeight(1), 0);
    EXPECT_EQ(g.cell(uitslag::Naam, 1), "");
}

TEST_F(ProjectinfoTest, PlanningDatesReadByTheirStoredFormUnderEveryDateFormat)
{
    // Builds an RTF note with one bold word, to check that rich notes keep their formats.
    QTextDocument vet;
    QTextCursor c(&vet);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    c.insertText("bouwrijp ", f);
    c.insertText("maken");
    const QString rtf = QString::fromLatin1(Rtf::write(vet));

    LocalDatabase db;
    maakProject(db, "Villa");
    const QVariantList rijen[] = {
        {"datum binnenkomst", "05-03-2024", ""},
        {"uiterste datum offertes", "12-04-2024", "offertes per mail"},
        {"datum aanbesteding", "30-04-2024", rtf},
        {"aanwijzing", "09-04-2024", "notitie van #@vroeger#@"},
        {"nota van inlichtingen", "16-04-2024", rtf},
    };
    for (const QVariantList& r : rijen)
        sql(db, "insert into planningsdetails values (?,?,?)", r);

    // Stored dates are always dd-MM-yyyy; under M/d/yy or MM-dd-yyyy, "05-03-2024" would read as
    // month 5, day 3, yet March 5 must come out under every format.
    for (const char* formaat :
         {"dd-MM-yyyy", "M/d/yy", "yyyy-MM-dd", "d-M-yyyy", "dd/MM/yyyy", "MM-dd-yyyy"}) {
        SCOPED_TRACE(formaat);
        SystemLocale::setShortDateFormat(QString::fromLatin1(formaat));
        // Clearing before each read keeps dynamic rows from the previous pass from piling up, so
        // the count stays 2.
        pi->leegmaken();
        pi->planningsdata_inlezen(db);
        // The first three rows fill the fixed pickers in order, Label4 takes the third
        // description, and rows four and five become dynamic items 0 and 1.
        EXPECT_EQ(pi->DateTimePicker1->date(), QDate(2024, 3, 5));
        EXPECT_EQ(pi->DateTimePicker2->date(), QDate(2024, 4, 12));
        EXPECT_EQ(pi->DateTimePicker3->date(), QDate(2024, 4, 30));
        EXPECT_EQ(pi->Label4->text(), "datum aanbesteding");
        ASSERT_EQ(pi->planningsitem_aantal(), 2);
        EXPECT_EQ(pi->planningsitem_omschrijving(0), "aanwijzing");
        EXPECT_EQ(pi->planningsitem_datum(0), QDate(2024, 4, 9));
        EXPECT_EQ(pi->planningsitem_omschrijving(1), "nota van inlichtingen");
        EXPECT_EQ(pi->planningsitem_datum(1), QDate(2024, 4, 16));
    }
    // An empty note stays empty, plain text is taken as is, and "#@" becomes a quote.
    EXPECT_EQ(pi->RichEditA->toPlainText(), "");
    EXPECT_EQ(pi->RichEditB->toPlainText(), "offertes per mail");
    EXPECT_EQ(pi->planningsitem_notitie(0)->toPlainText(), "notitie van \"vroeger\"");
    // A rich note keeps its formats.
    for (QTextEdit* notitie : {pi->RichEditC, pi->planningsitem_notitie(1)}) {
        EXPECT_EQ(notitie->toPlainText(), "bouwrijp maken");
        const QTextBlock blok = notitie->document()->firstBlock();
        EXPECT_EQ(blok.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    }
    // Further rows below the tender date, one row height apart.
    for (int i = 0; i < 2; ++i) {
        // Worked example: with DateTimePicker3 at y 100, the items sit at x 160 and y 124 and 148,
        // with label, note and button columns at x 5, 262 and 288.
        EXPECT_EQ(pi->datelist[i]->geometry().topLeft(),
                  QPoint(160, pi->DateTimePicker3->y() + (i + 1) * 24));
        EXPECT_EQ(pi->labellist[i]->x(), 5);
        EXPECT_EQ(pi->memolist[i]->x(), 262);
        EXPECT_EQ(pi->buttonlist[i]->x(), 288);
    }
}

TEST_F(ProjectinfoTest, EmptyingLeavesNothingOfTheProject)
{
    algemeen("extra_velden", "kavel", "[leeg]");
    LocalDatabase db;
    maakProject(db, "Villa");
    sql(db, "insert into projectinfo (projectnaam, plaats, extra, uniek_gridnummer) values "
            "('Villa', 'Urk', "
            "'kavel~12', '33')");
    sql(db, "insert into personeel (ink_naam) values ('Ineke')");
    sql(db, "insert into uitslag values ('1','Bouw A','Zwolle','1','','','1','')");
    sql(db, "insert into uitslag values ('2','Bouw B','Urk','2','1','100,0','2','')");
    sql(db, "insert into planningsdetails values ('a','01-01-2024','x'), ('b','02-01-2024','y'), "
            "('c','03-01-2024','z'), ('d','04-01-2024','w')");
    pi->projectinformatie_inlezen(db);
    pi->uitslag_inlezen(db, QString());
    pi->planningsdata_inlezen(db);
    bouwtype = "verbouw";
    // A fixed clock makes the date leegmaken puts into DateTimePicker3 predictable; it is reset
    // right after so later code sees the real clock.
    Clock::setFixed(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));

    pi->leegmaken();
    Clock::reset();

    for (const char* naam : {"Edit11", "Edit12", "Edit13", "Edit23", "Edit24P", "projectcode"})
        EXPECT_EQ(veld(*pi, naam), "") << naam;
    // Clearing restores the new-project state: grid number "0", bouwtype empty, bookmark values
    // cleared, the result grid back to a header and a hidden row, no dynamic planning rows and an
    // editable name.
    EXPECT_EQ(pi->uniek_gridnummer->text(), "0");
    EXPECT_EQ(bouwtype, "");
    EXPECT_EQ(pi->extra->model().cell(1, 1), "");
    EXPECT_EQ(pi->uitslag->model().rowCount(), 2);
    EXPECT_EQ(pi->uitslag->model().cell(uitslag::Naam, 1), "");
    EXPECT_EQ(pi->uitslag->model().rowHeight(1), 0);
    EXPECT_EQ(pi->planningsitem_aantal(), 0);
    EXPECT_EQ(pi->RichEditC->toPlainText(), "");
    EXPECT_EQ(pi->DateTimePicker3->date(), QDate(2025, 6, 1));
    EXPECT_FALSE(pi->Edit12->isReadOnly());
}

TEST_F(ProjectinfoTest, MissingBuildingTypesFileIsReported)
{
    // A missing file does not clear the combo: its one earlier item stays and a single message
    // points to the data-storage tab of the settings.
    pi->bouwtypecombo->addItem("blijft");
    pi->bouwtypebox_vullen(datapad("bouwtypes.dba"));
    EXPECT_EQ(
        Dialogs::Script::messages(),
        QStringList(
            {"Pellasto kan het bouwtypesbestand niet vinden\n\rU kunt het aanmaken in de algemene "
             "instellingen, tab \"dataopslag\""}));
    EXPECT_EQ(pi->bouwtypecombo->count(), 1);
}
