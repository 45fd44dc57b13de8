/*
 * Tests creating a new project through Tf_projectinfo in new-project mode, with the resident
 * screens built, an empty projects register and a building-types database. invullen fills in a
 * valid project, and ToolButton1Click then checks the input and registers the project on the
 * central server. It also makes the project folder with its subfolders and databases, records the
 * project in the register and opens it in the main window. The tests compare the screen, files,
 * register and server rows, and check that a failed check leaves all of them untouched.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "common/tekst_datum.h"
#include "comparison/u_mirror.h"
#include "dialogs.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "localquery.h"
#include "nieuw_project_fixture.h"
#include "residente_schermen.h"
#include "projectlock.h"

// Creating a project from the screen in new-project mode, with every resident project screen
// made as the program makes them, the projects register and the building types present.
class ProjectAanmakenTest : public NieuwProjectTest {
protected:
    // schermen is reset in TearDown before the base fixture, so the resident screens go while the
    // shared state still exists.
    std::unique_ptr<ResidenteSchermen> schermen;
    QString register_;

    void SetUp() override
    {
        NieuwProjectTest::SetUp();
        schermen = std::make_unique<ResidenteSchermen>();
        register_ = maakRegister({});
        LocalDatabase bt;
        // The building-types database is created at its data path. If creation fails, the test
        // stops.
        ASSERT_TRUE(databestanden::maak(databestanden::Database::Bouwtypesbestand, bt,
                                        datapad("bouwtypes.dba")));
    }
    void TearDown() override
    {
        schermen.reset();
        NieuwProjectTest::TearDown();
    }

    // The screen as "Nieuw" shows it, filled with a valid new project.
    void invullen(const QString& naam)
    {
        // New-project mode is set before FormActivate. The tender date is a week after the offer
        // deadline, so the date checks pass.
        pi->nieuwProjectModus();
        pi->FormActivate();
        pi->Edit12->setText(naam);
        pi->Edit13->setText("P-26-07");
        pi->Edit23->setText("Zwolle");
        pi->DateTimePicker2->setDate(QDate(2026, 3, 12));
        pi->DateTimePicker3->setDate(QDate(2026, 3, 19));
    }
    QString projectmap(const QString& naam) const
    {
        // The project folder lies under the profile's projecten folder, named through
        // tekst::windowsnaam.
        return QDir(profielmap()).filePath("projecten/" + tekst::windowsnaam(naam));
    }
    static QStringList rijen(const QString& pad, const QString& select, const QVariantList& waarden = {})
    {
        return rijenVan(pad, select, waarden);
    }
};

TEST_F(ProjectAanmakenTest, CreatesRegistersAndSavesTheProject)
{
    // The test needs the central server named by this setting, because creating a project
    // registers it there.
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    const QString onderleggers = QDir(profielmap()).filePath("onderleggers");
    QDir().mkpath(onderleggers);
    schrijf(onderleggers + "/aanvraag.iml", "{\\rtf1 aanvraag}");
    // A template file is registered in the general settings. Creation is expected to copy it into
    // the project's own onderleggers folder.
    algemeen("emails", "0", onderleggers + "/aanvraag.iml");
    const QString naam = uniekeNaam();
    invullen(naam);

    pi->ToolButton1Click();

    EXPECT_EQ(pi->result(), QDialog::Accepted);
    EXPECT_EQ(Dialogs::Script::messages(), QStringList());
    // Tag is 1 after a successful creation and stays 0 after a failed one.
    EXPECT_EQ(pi->Tag, 1);
    const QString map = projectmap(naam);
    const QString pad = map + "/" + tekst::windowsnaam(naam) + ".pdb";
    EXPECT_EQ(pi->projectbestand, pad);
    for (const char* sub : {"projectdocumenten", "oamap", "onderleggers", "opdrachten"})
        EXPECT_TRUE(QFileInfo(QDir(map).filePath(sub)).isDir()) << sub;
    EXPECT_TRUE(QFileInfo::exists(map + "/onderleggers/aanvraag.iml"));
    EXPECT_EQ(rijen(map + "/vragen.dba", "select count(*) from vragen"), QStringList{"0"});

    // The project's number is the key of its row on the server.
    const QStringList server = serverrijen(naam);
    ASSERT_EQ(server.size(), 1);
    // The project code is the first '|' field of the server row. The remaining fields are compared
    // as a whole.
    const QString code = server.first().section('|', 0, 0);
    EXPECT_EQ(server.first(), code + "|1|'|2026-03-05|28");
    EXPECT_EQ(pi->projectcode->text(), code);
    EXPECT_EQ(rijen(pad, "select projectnaam, projectno, plaats, oacode, projectcode, aanmaakdatum "
                         "from projectinfo"),
              QStringList{tekst::schone(naam) + "|P-26-07|Zwolle|1|" + code + "|05-03-2026"});
    // The three fixed planning dates are written to the new project with their captions.
    EXPECT_EQ(rijen(pad, "select naam, datum from planningsdetails"),
              (QStringList{"datum binnenkomst|05-03-2026", "uiterste datum offertes|12-03-2026",
                           "datum aanbesteding|19-03-2026"}));
    EXPECT_EQ(rijen(register_, "select naam from projecten where project_id=?", {code}),
              QStringList{tekst::schone(naam)});

    // The main window has the new project open.
    EXPECT_TRUE(f_s->project_aanwezig);
    EXPECT_EQ(f_s->projectnaam, naam);
    EXPECT_EQ(f_s->projectbestand, pad);

    // Saving again from the open project's screen writes the change.
    pi->setResult(QDialog::Rejected);
    // The result is set back first, so the Accepted check proves this second save. The server row
    // count staying at 1 shows that no second registration happened.
    pi->Edit13->setText("P-26-08");
    pi->ToolButton1Click();
    EXPECT_EQ(pi->result(), QDialog::Accepted);
    EXPECT_EQ(rijen(pad, "select projectno from projectinfo"), QStringList{"P-26-08"});
    EXPECT_EQ(serverrijen(naam).size(), 1);
}

TEST_F(ProjectAanmakenTest, TwoProjectsOfTheSameNameGetTheirOwnNumbers)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    const QString naam = uniekeNaam();
    invullen(naam);
    pi->ToolButton1Click();
    ASSERT_EQ(pi->result(), QDialog::Accepted);
    const QString eerste = pi->projectcode->text();

    // The same name again, in another base folder.
    auto tweede = std::make_unique<Tf_projectinfo>();
    // A fresh screen is swapped into pi and set as the global f_projectinfo. The first screen
    // lives on in tweede until the test ends.
    f_projectinfo = tweede.get();
    std::swap(pi, tweede);
    invullen(naam);
    // Another base folder keeps the second project from finding the first one's folder.
    pi->Edit11->setText(QDir(profielmap()).filePath("elders") + "/");
    pi->ToolButton1Click();
    ASSERT_EQ(pi->result(), QDialog::Accepted);
    const QString nummer = pi->projectcode->text();

    EXPECT_NE(eerste, nummer);
    EXPECT_EQ(serverrijen(naam).size(), 2);
    // The two codes are not known in advance, so min and max give the order the register query
    // returns.
    EXPECT_EQ(rijen(register_, "select project_id from projecten order by project_id"),
              (QStringList{std::min(eerste, nummer), std::max(eerste, nummer)}));
}

// Each failed check stops before anything is made: no folder, no registration, the screen open
// in new-project mode and no project open in the main window.
TEST_F(ProjectAanmakenTest, AFailedCheckMakesNothing)
{
    // Each case changes one thing of a valid project, scripts the answers to any questions, and
    // lists the messages expected before creation stops.
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    const struct {
        const char* geval;
        std::function<void(Tf_projectinfo&)> wijziging;
        QList<Dialogs::Answer> antwoorden;
        QStringList meldingen;
    } gevallen[] = {
        {"no password",
         [this](Tf_projectinfo&) { algemeen("pellasto", "wachtwoord", " "); },
         {},
         {"U heeft uw wachwoord nog niet ingevoerd\n\rU kubt dit doen in de algemene instellingen "
          "tab \"\" "
          "account instellingen\""}},
        {"no name",
         [](Tf_projectinfo& s) { s.Edit12->setText(" "); },
         {},
         {"U heeft geen projectnaam opgegeven"}},
        {"unknown place",
         [](Tf_projectinfo& s) { s.Edit23->setText("Nergensdorp"); },
         {},
         {"Nergensdorp is geen correcte plaatsnaam"}},
        {"deadline after the tender",
         [](Tf_projectinfo& s) { s.DateTimePicker2->setDate(QDate(2026, 3, 20)); },
         {},
         {"de aanbestedingsdatum valt vroeger dan uiterste datum offertes, dat is niet "
          "toegestaan"}},
        {"wrong password",
         [](Tf_projectinfo& s) { s.Edit2->setText("fout"); },
         {},
         {"Uw accountgegevens zijn niet correct"}},
        {"all dates today, answered No",
         [](Tf_projectinfo& s) {
             // Both dates are set to the creation date. That raises a confirmation question, and
             // answering No stops the creation.
             for (QDateEdit* d : {s.DateTimePicker2, s.DateTimePicker3})
                 d->setDate(QDate(2026, 3, 5));
         },
         {Dialogs::Answer::No},
         {"De uiterste datum offertes is later dan of gelijk aan datum aanbesteding, is dit "
          "correct?"}},
        {"folder of an earlier attempt kept",
         [this](Tf_projectinfo& s) { QDir().mkpath(projectmap(s.Edit12->text())); },
         {Dialogs::Answer::No},
         {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Dialogs::Script::reset();
        // The password is restored for every case, because the first case blanks it.
        algemeen("pellasto", "wachtwoord", accountWachtwoord);
        // Each case gets a new screen, so no state from the previous case carries over.
        auto scherm = std::make_unique<Tf_projectinfo>();
        f_projectinfo = scherm.get();
        std::swap(pi, scherm);
        const QString naam = uniekeNaam();
        invullen(naam);
        g.wijziging(*pi);
        // Whether the folder existed is taken before the click. An existing folder adds the
        // overwrite question, which the scripted No answers, and the folder must then still exist
        // afterwards.
        const bool mapVooraf = QFileInfo::exists(projectmap(naam));
        for (Dialogs::Answer a : g.antwoorden)
            Dialogs::Script::answer(a);

        pi->ToolButton1Click();

        QStringList meldingen = g.meldingen;
        if (mapVooraf)
            meldingen << "het project " + projectmap(naam) +
                             " bestaat al\n\rmoet het overschreven worden?";
        EXPECT_EQ(Dialogs::Script::messages(), meldingen);
        EXPECT_NE(pi->result(), QDialog::Accepted);
        EXPECT_EQ(pi->Tag, 0);
        EXPECT_TRUE(pi->projectbestand.isEmpty());
        EXPECT_EQ(QFileInfo::exists(projectmap(naam)), mapVooraf);
        EXPECT_TRUE(serverrijen(naam).isEmpty());
        EXPECT_FALSE(f_s->project_aanwezig);
        EXPECT_TRUE(f_s->projectbestand.isEmpty());
    }
}
