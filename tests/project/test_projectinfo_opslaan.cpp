/*
 * Checks how the project-information screen stores its data and reads it back. It covers the
 * projectinfo record with its personeel row, the tender result and planning dates, and the
 * project's rows in the central projects register. The fixture fixes the clock, so save dates are
 * the same on every run. vullen fills every field the writers read, including texts with double
 * quotes that are stored as "#@". Each writer takes a database and an error-string pointer and
 * returns false with a reason. The failure test runs the writers alone and chained inside one
 * LocalDatabase::Transaction, to show that no partial write stays behind.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "advstringgrid.h"
#include "clock.h"
#include "localquery.h"
#include "main/u_aboutbox.h"
#include "project/uitslag.h"
#include "projectinfo_fixture.h"
#include "residente_schermen.h"
#include "systemlocale.h"

namespace {

// Returns each result row as one string with its columns joined by "|"; waarden are bound to "?"
// placeholders in select.
QStringList rijen(LocalDatabase& db, const QString& select, const QVariantList& waarden = {})
{
    return rijenVan(db, select, waarden);
}

} // namespace

class ProjectinfoOpslaanTest : public ProjectinfoTest {
protected:
    void SetUp() override
    {
        ProjectinfoTest::SetUp();
        // The fixed time makes the stored save date predictable, so expectations can spell it out.
        Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    }
    void TearDown() override
    {
        // The clock is reset before the base TearDown so later tests see real time again.
        Clock::reset();
        ProjectinfoTest::TearDown();
    }

    // A filled screen: record, staff, bookmarks, two bidders, the fixed dates and one further
    // date with a note. Texts hold a double quote, which is stored as "#@".
    void vullen()
    {
        // Index 1 is selected, so "verbouw" is the build type the register must receive.
        pi->bouwtypecombo->addItems({"nieuwbouw", "verbouw"});
        pi->bouwtypecombo->setCurrentIndex(1);
        const struct {
            QLineEdit* veld;
            const char* tekst;
        } velden[] = {{pi->Edit11, "/basis/projecten/"},
                      {pi->Edit12, "Villa Zon"},
                      {pi->Edit13, "P-26-01"},
                      {pi->Edit21, "Dorpsstraat \"1\""},
                      {pi->Edit22, "8011AB"},
                      {pi->Edit23, "Zwolle"},
                      {pi->edit24, "038-1"},
                      {pi->Edit25, "w@v.nl"},
                      {pi->Edit31, "Gemeente"},
                      {pi->opdrachtgever_id, "3"},
                      {pi->Edit32, "Archi"},
                      {pi->architect_id, "12"},
                      {pi->Edit33, "Constructo"},
                      {pi->constructeur_id, "44"},
                      {pi->edit41A, "Piet"},
                      {pi->Edit41B, "PC"},
                      {pi->uniek_gridnummer, "17"},
                      {pi->projectcode, "815"},
                      {pi->Edit24P, "Ineke \"Inkoop\""},
                      {pi->Edit35P, "a@b.nl"}};
        for (const auto& v : velden)
            v.veld->setText(QString::fromUtf8(v.tekst));
        pi->ComboBox1->setCurrentText("56");
        pi->DateTimePicker1->setDate(QDate(2026, 3, 1));
        pi->DateTimePicker2->setDate(QDate(2026, 3, 20));
        pi->DateTimePicker3->setDate(QDate(2026, 4, 2));
        pi->RichEditB->setPlainText("offertes \"op tijd\"");
        // planningsitem_aanmaken returns the new item's index into labellist, datelist and
        // richlist, which hold its label, date and note.
        const int i = pi->planningsitem_aanmaken();
        pi->labellist.at(i)->setText("aanwijzing");
        pi->datelist.at(i)->setDate(QDate(2026, 3, 10));
        pi->richlist.at(i)->setPlainText("bouwkeet");

        // Cells are addressed column first, with row 0 the header: names sit in column 0, values
        // in column 1. The first value holds a line break and the second a "~", the name/value
        // separator, to show that neither splits a bookmark.
        GridModel& e = pi->extra->model();
        e.setRowCount(3);
        e.setCell(0, 1, "kavel");
        e.setCell(1, 1, "12\nhoek Dorpsstraat");
        e.setCell(0, 2, "bestek");
        e.setCell(1, 2, "B~13");

        // Row 1 is a bidder with a quoted name and no difference. Row 2 carries a difference and a
        // percentage. Every column up to uitslag::kolommen is filled for both.
        GridModel& u = pi->uitslag->model();
        u.setRowCount(3);
        const QStringList rij1{"1", "Bouw \"Noord\"", "Zwolle", "100.000", "",
                               "",  "100000",         "",       "7"};
        const QStringList rij2{"2", "Eigen", "", "110.000", "10.000", "10,0", "110000", "", ""};
        for (int c = 0; c < uitslag::kolommen; ++c) {
            u.setCell(c, 1, rij1[c]);
            u.setCell(c, 2, rij2[c]);
        }
    }
};

// Starts from an existing record to show two things. Saving keeps aanmaakdatum and aanmaakversie
// but replaces the rest. Two saves still leave a single row in both projectinfo and personeel.
TEST_F(ProjectinfoOpslaanTest, RecordAndStaffAreStoredAndReadBack)
{
    LocalDatabase db;
    maakProject(db, "Villa Zon");
    sql(db,
        "insert into projectinfo (projectnaam, oacode, projectcode, aanmaakdatum, aanmaakversie) "
        "values ('oud', '1', '815', '01-01-2026', 'versie 0.9.0')");
    // Both bookmark names are declared in settings, so the fresh screen's extra grid gets rows for
    // them on reading back.
    algemeen("extra_velden", "kavel", "[leeg]");
    algemeen("extra_velden", "bestek", "[leeg]");
    vullen();

    QString fout;
    ASSERT_TRUE(pi->projectinformatie_opslaan(db, &fout)) << fout.toStdString();
    // Saved twice: still one record and one staff row.
    ASSERT_TRUE(pi->projectinformatie_opslaan(db, &fout)) << fout.toStdString();

    // Bookmarks are stored as name~value lines separated by "\r\n". A line break inside a value is
    // stored as "\t\b" before the CR LF, so "12\nhoek Dorpsstraat" becomes "12\t\bhoek
    // Dorpsstraat" and cannot split the list. aanvraag_binnen comes from DateTimePicker1.
    EXPECT_EQ(
        rijen(db,
              "select adres, extra, oacode, aanmaakdatum, aanmaakversie, opslagdatum, "
              "opslagversie, serverdagen, aanvraag_binnen, datum_aanbesteding from projectinfo"),
        QStringList{"Dorpsstraat #@1#@|kavel~12\t\bhoek Dorpsstraat\r\nbestek~B~13|1|01-01-2026|"
                    "versie 0.9.0|05-03-2026|" +
                    Tf_aboutbox::versieTekst() + "|56|01-03-2026|02-04-2026"});
    EXPECT_EQ(rijen(db, "select ink_naam, adm_email from personeel"),
              QStringList{"Ineke #@Inkoop#@|a@b.nl"});

    // Read back into a fresh screen, as opening the project does.
    Tf_projectinfo terug;
    terug.projectinformatie_inlezen(db);
    // Fields are matched by object name through findChild, so each name must be that of a
    // QLineEdit on the screen.
    for (const char* naam :
         {"Edit12", "Edit13", "Edit21", "Edit22", "Edit23", "edit24", "Edit25", "Edit31",
          "opdrachtgever_id", "Edit32", "architect_id", "Edit33", "constructeur_id", "edit41A",
          "Edit41B", "uniek_gridnummer", "Edit24P", "Edit35P"})
        EXPECT_EQ(terug.findChild<QLineEdit*>(naam)->text(),
                  pi->findChild<QLineEdit*>(naam)->text())
            << naam;
    // The bookmark value with a line break comes back whole, as one bookmark (line breaks in
    // stored texts are CR LF).
    EXPECT_EQ(terug.extra->cell(1, 1), "12\r\nhoek Dorpsstraat");
    // Only the first "~" separates name from value, so "B~13" comes back whole.
    EXPECT_EQ(terug.extra->cell(1, 2), "B~13");
}

TEST_F(ProjectinfoOpslaanTest, MissingRecordAndStaffRowsAreAdded)
{
    LocalDatabase db;
    maakProject(db, "Villa Zon");
    vullen();
    QString fout;
    ASSERT_TRUE(pi->projectinformatie_opslaan(db, &fout)) << fout.toStdString();
    // Without earlier rows the save inserts a new projectinfo and personeel row instead of failing
    // on a missing record.
    EXPECT_EQ(rijen(db, "select projectnaam, projectno from projectinfo"),
              QStringList{"Villa Zon|P-26-01"});
    EXPECT_EQ(rijen(db, "select ink_naam from personeel"), QStringList{"Ineke #@Inkoop#@"});
}

TEST_F(ProjectinfoOpslaanTest, TenderResultAndPlanningDatesAreRewrittenWhole)
{
    LocalDatabase db;
    maakProject(db, "Villa Zon");
    // Old rows must disappear: each writer replaces its table as a whole, and two rounds show the
    // rows are not doubled.
    sql(db, "insert into uitslag (volgno, naam) values ('9', 'van vroeger')");
    sql(db, "insert into planningsdetails (naam, datum) values ('van vroeger', '01-01-2020')");
    vullen();

    QString fout;
    for (int keer = 0; keer < 2; ++keer) {
        ASSERT_TRUE(pi->uitslag_opslaan(db, &fout)) << fout.toStdString();
        ASSERT_TRUE(pi->planningsdata_opslaan(db, &fout)) << fout.toStdString();
    }
    EXPECT_EQ(rijen(db, "select * from uitslag"),
              (QStringList{"1|Bouw #@Noord#@|Zwolle|100.000|||100000|7",
                           "2|Eigen||110.000|10.000|10,0|110000|"}));
    // The three fixed pickers are written as named rows before the extra planning item.
    EXPECT_EQ(rijen(db, "select naam, datum from planningsdetails"),
              (QStringList{"datum binnenkomst|01-03-2026", "uiterste datum offertes|20-03-2026",
                           "datum aanbesteding|02-04-2026", "aanwijzing|10-03-2026"}));

    Tf_projectinfo terug;
    // Reading back fills the fixed pickers and their notes from the named rows. RichEditA stays
    // empty because its note was empty. The extra row becomes the only planning item.
    terug.planningsdata_inlezen(db);
    EXPECT_EQ(terug.DateTimePicker2->date(), QDate(2026, 3, 20));
    EXPECT_EQ(terug.RichEditB->toPlainText(), "offertes \"op tijd\"");
    EXPECT_TRUE(terug.RichEditA->toPlainText().isEmpty());
    ASSERT_EQ(terug.planningsitem_aantal(), 1);
    EXPECT_EQ(terug.planningsitem_omschrijving(0), "aanwijzing");
    EXPECT_EQ(terug.planningsitem_datum(0), QDate(2026, 3, 10));
    EXPECT_EQ(terug.planningsitem_notitie(0)->toPlainText(), "bouwkeet");
}

TEST_F(ProjectinfoOpslaanTest, AnEmptyTenderResultStillGivesOneRow)
{
    LocalDatabase db;
    maakProject(db, "Villa Zon");
    QString fout;
    ASSERT_TRUE(pi->uitslag_opslaan(db, &fout)) << fout.toStdString();
    // With no data rows in the tender grid, one row of empty columns is still written.
    EXPECT_EQ(rijen(db, "select * from uitslag"), QStringList{"|||||||"});
}

// A failure inside one of the writers leaves its tables as they were and says why; inside the
// save's own transaction it undoes what the writers before it wrote.
TEST_F(ProjectinfoOpslaanTest, AFailureRollsBackAndIsReported)
{
    using Schrijver = bool (Tf_projectinfo::*)(LocalDatabase&, QString*);
    // Each case breaks the database with a dropped table or a trigger that aborts on one row. The
    // expected fragment is the writer's own label for the table it could not write, or the
    // trigger's text. In "second bidder refused" the first bidder is inserted before the abort, so
    // the writer has to undo that insert too.
    const struct {
        const char* naam;
        const char* sabotage;
        Schrijver schrijver; // the writer that fails
        const char* melding;
    } gevallen[] = {
        {"staff table gone", "drop table personeel", &Tf_projectinfo::projectinformatie_opslaan,
         "projectpersoneel"},
        {"record refused",
         "create trigger t before update on projectinfo begin select raise(abort, 'geweigerd'); "
         "end",
         &Tf_projectinfo::projectinformatie_opslaan, "geweigerd"},
        {"second bidder refused",
         "create trigger t before insert on uitslag when new.naam = 'Eigen' begin select "
         "raise(abort, 'geweigerd'); end",
         &Tf_projectinfo::uitslag_opslaan, "geweigerd"},
        {"further date refused",
         "create trigger t before insert on planningsdetails when new.naam = 'aanwijzing' begin "
         "select raise(abort, 'geweigerd'); end",
         &Tf_projectinfo::planningsdata_opslaan, "geweigerd"},
        {"planning table gone", "drop table planningsdetails",
         &Tf_projectinfo::planningsdata_opslaan, "planningsdata"},
    };
    vullen();
    // n gives each database its own project name, so every case and mode starts from a fresh
    // project.
    int n = 0;
    for (const auto& g : gevallen)
        // The writer on its own, and inside the save's transaction after the writers before it.
        for (const bool inOpslaan : {false, true}) {
            SCOPED_TRACE(std::string(g.naam) + (inOpslaan ? " in the save" : " alone"));
            LocalDatabase db;
            maakProject(db, QString("Project %1").arg(++n));
            // Seeding "oud" rows makes any partial rewrite show up as a changed result.
            sql(db, "insert into projectinfo (projectnaam) values ('oud')");
            sql(db, "insert into uitslag (naam) values ('oud')");
            sql(db, "insert into planningsdetails (naam) values ('oud')");
            sql(db, g.sabotage);

            QString fout;
            bool gelukt = true;
            if (inOpslaan) {
                // When a writer fails, the chain stops and commit is never reached. The checks run
                // after the Transaction has gone out of scope and expect the earlier writers'
                // changes to be gone.
                LocalDatabase::Transaction opslaan(db);
                gelukt = pi->projectinformatie_opslaan(db, &fout) &&
                         pi->uitslag_opslaan(db, &fout) && pi->planningsdata_opslaan(db, &fout) &&
                         opslaan.commit();
            } else {
                // Calls the failing writer alone through the member pointer.
                gelukt = (pi.get()->*g.schrijver)(db, &fout);
            }
            EXPECT_FALSE(gelukt);
            EXPECT_TRUE(fout.contains(QLatin1String(g.melding))) << fout.toStdString();
            EXPECT_EQ(rijen(db, "select projectnaam from projectinfo"), QStringList{"oud"});
            EXPECT_EQ(rijen(db, "select naam from uitslag"), QStringList{"oud"});
            // personeel may be the table that was dropped. When it exists it must stay empty, so
            // the staff insert of projectinformatie_opslaan was undone too.
            if (db.hasTable("personeel")) {
                EXPECT_TRUE(rijen(db, "select * from personeel").isEmpty());
            }
            if (db.hasTable("planningsdetails")) {
                EXPECT_EQ(rijen(db, "select naam from planningsdetails"), QStringList{"oud"});
            }
        }
}

TEST_F(ProjectinfoOpslaanTest, RegisterRowsAreKeyedByProjectcodeAndReplaced)
{
    // maakRegister creates a register database and returns its path. Rows there are keyed by the
    // projectcode field, 815, as project_id.
    const QString pad = maakRegister({});
    LocalDatabase reg;
    ASSERT_TRUE(reg.open(pad));
    // Another project's rows stay as they are.
    sql(reg, "insert into projecten (project_id, naam) values ('900', 'ander')");
    sql(reg, "insert into uitslag (project_id, naam) values ('900', 'ander')");
    sql(reg, "insert into planningdetails (project_id, omschrijving) values ('900', 'ander')");
    vullen();

    QString fout;
    ASSERT_TRUE(pi->gegevens_naar_projectenbestand(reg, &fout)) << fout.toStdString();
    // The second save has a new name and a single bidder, since row count 2 is header plus one.
    // Its rows replace those of the first save instead of being added to them.
    pi->Edit12->setText("Villa Zon \"2\"");
    pi->uitslag->model().setRowCount(2);
    ASSERT_TRUE(pi->gegevens_naar_projectenbestand(reg, &fout)) << fout.toStdString();

    EXPECT_EQ(
        rijen(
            reg,
            "select project_id, project_no, bouwtype, naam, adres, postcode, plaats, "
            "opdrachtgever, "
            "architect, constructeur, datum_binnen, datum_aanbesteding, calculator from projecten "
            "order by project_id"),
        (QStringList{
            "815|P-26-01|verbouw|Villa Zon #@2#@|Dorpsstraat #@1#@|8011AB|Zwolle|Gemeente|Archi|"
            "Constructo|01-03-2026|02-04-2026|Piet",
            "900|||ander|||||||||"}));
    // The column names holding "€" and "%" are quoted in SQL. Only the remaining bidder is
    // present, with empty difference columns.
    EXPECT_EQ(
        rijen(reg,
              "select naam, bedrag, \"verschil_€\", \"verschil_%\" from uitslag where project_id=?",
              {"815"}),
        QStringList{"Bouw #@Noord#@|100.000||"});
    EXPECT_EQ(
        rijen(reg, "select omschrijving, datum from planningdetails where project_id=?", {"815"}),
        (QStringList{"datum binnenkomst|01-03-2026", "uiterste datum offertes|20-03-2026",
                     "datum aanbesteding|02-04-2026", "aanwijzing|10-03-2026"}));
    EXPECT_EQ(rijen(reg, "select count(*) from uitslag where project_id='900'"), QStringList{"1"});
    EXPECT_EQ(rijen(reg, "select count(*) from planningdetails where project_id='900'"),
              QStringList{"1"});

    // A refused row leaves the project's register rows of the last save.
    sql(reg,
        "create trigger t before insert on planningdetails when new.omschrijving = 'aanwijzing' "
        "begin select raise(abort, 'geweigerd'); end");
    // After the refused insert, the name and the four planning rows are still those of the
    // previous save, so a failed register update leaves no partial change.
    pi->Edit12->setText("nieuwe naam");
    EXPECT_FALSE(pi->gegevens_naar_projectenbestand(reg, &fout));
    EXPECT_TRUE(fout.contains("geweigerd")) << fout.toStdString();
    EXPECT_EQ(rijen(reg, "select naam from projecten where project_id='815'"),
              QStringList{"Villa Zon #@2#@"});
    EXPECT_EQ(rijen(reg, "select count(*) from planningdetails where project_id='815'"),
              QStringList{"4"});
}
