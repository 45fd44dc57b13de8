/*
 * Exercises the main window's menu and launchers through the HoofdschermTest fixture: which
 * actions are enabled or visible with and without an open project, the messages each launcher
 * shows when its preconditions fail, the forms they open, template menus built from a database,
 * and the checks before a new project. Dialogs::Script records messages and forms instead of
 * showing them, and each case calls Script::reset before acting so only its own output is
 * compared.
 */
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolButton>

#include "calculation/u_normen.h"
#include "hoofdscherm_fixture.h"
#include "localdatabase.h"
#include "profilefile.h"
#include "settings/databestanden.h"

using Dialogs::Script;

namespace {

// Finds the named QAction among the window's children and records a non-fatal failure naming it
// when absent.
QAction* actie(Tf_s& s, const char* naam)
{
    auto* a = s.findChild<QAction*>(naam);
    EXPECT_NE(a, nullptr) << naam;
    return a;
}

// Captions in menu order, including any "&" access character.
QStringList teksten(QMenu* m)
{
    QStringList uit;
    for (QAction* a : m->actions())
        uit << a->text();
    return uit;
}

} // namespace

TEST_F(HoofdschermTest, MenuStateFollowsWhetherAProjectIsOpen)
{
    Tf_s& s = maak();
    for (const char* naam : {"Opslaan1", "OpslaanAls1", "projectSluiten1", "Organogrammaker1",
                             "Planning1", "Projectopdrachten1"})
        EXPECT_FALSE(actie(s, naam)->isEnabled()) << naam;
    EXPECT_FALSE(s.Projectschermen1->menuAction()->isEnabled());
    for (const char* naam : {"Nieuw1", "Projectzoeken1"})
        EXPECT_TRUE(actie(s, naam)->isEnabled()) << naam;
    EXPECT_TRUE(s.Onlangsgeopend1->menuAction()->isEnabled());
    EXPECT_TRUE(s.vragenscherm_button->isEnabled());
    EXPECT_FALSE(s.opslaan_button->isEnabled());
    // With no project the close button names the program itself.
    EXPECT_EQ(s.Sluiten_menubutton->toolTip(), "Pellasto sluiten");

    s.projectnaam = "Villa";
    // projectnaam is set first because the close button's tooltip takes the project name, giving
    // "Villa sluiten".
    s.stand_menuitems_aanpassen(true);
    for (const char* naam :
         {"Opslaan1", "OpslaanAls1", "projectSluiten1", "Organogrammaker1", "Planning1"})
        EXPECT_TRUE(actie(s, naam)->isEnabled()) << naam;
    EXPECT_TRUE(s.Projectschermen1->menuAction()->isEnabled());
    EXPECT_FALSE(actie(s, "Nieuw1")->isEnabled());
    EXPECT_FALSE(s.new_button->isEnabled());
    EXPECT_EQ(s.Sluiten_menubutton->toolTip(), "Villa sluiten");
}

// These entries are both hidden and disabled, and the extra-modules menu stays hidden even in the
// project-open state.
TEST_F(HoofdschermTest, EntriesThatAreNeverOfferedStayHidden)
{
    Tf_s& s = maak();
    EXPECT_FALSE(s.Extramodules1->menuAction()->isVisible());
    EXPECT_FALSE(s.Profielen1->menuAction()->isVisible());
    for (const char* naam :
         {"Uittrekstaten1", "Calculatiemodule1", "Onderaannemersbestandconversie1",
          "Onderaannemersbestandchecken1", "Emailsturen1", "Openrevisiebestand1"}) {
        EXPECT_FALSE(actie(s, naam)->isVisible()) << naam;
        EXPECT_FALSE(actie(s, naam)->isEnabled()) << naam;
    }
    s.stand_menuitems_aanpassen(true);
    EXPECT_FALSE(s.Extramodules1->menuAction()->isVisible());
}

TEST_F(HoofdschermTest, LauncherPreconditionsAreTold)
{
    Tf_s& s = maak();
    // A profile data folder with an empty projects database and a building-types database; the
    // shared connection is pointed at the latter so the check after the cases can tell it was
    // restored.
    QDir().mkpath(s.profielmap + "/data");
    LocalDatabase db;
    ASSERT_TRUE(databestanden::maak(databestanden::Database::Projectenbestand, db,
                                    s.profielmap + "/data/projectenbestand.dba"));
    db.close();
    const QString anderBestand = s.profielmap + "/data/bouwtypes.dba";
    ASSERT_TRUE(databestanden::maak(databestanden::Database::Bouwtypesbestand, db, anderBestand));
    db.close();
    ASSERT_TRUE(s.database_initialiseren(anderBestand));

    // Each case pairs a launcher call with the one message it must show; the messages use "\n\r"
    // as their line break.
    struct Geval {
        std::function<void()> doe;
        QString melding;
    } gevallen[] = {
        {[&] { s.Projecteninformatie2Click(); }, "er zijn nog geen projecten aanwezig"},
        {[&] { s.Jaaroverzichten1Click(); }, "er zijn nog geen projecten aanwezig"},
        {[&] { s.Organogrammaker1Click(); }, "er is nog geen onderaannemersbestand gekoppeld\n\rU "
                                             "kunt dit doen in de algemene instellingen tab "
                                             "dataopslag"},
        {[&] { s.Monitorselectie1Click(); },
         "Er is maar één monitor aanwezig\n\rU kunt geen andere selecteren"},
        {[&] { s.Instructies_itemClick("&de calculatieplanning.pdf"); },
         "Pellasto kan het bestand " +
             QDir(AppPaths::programFolder()).filePath("help/de calculatieplanning.pdf") +
             " niet vinden"},
        {[&] {
             // The folder dialog is scripted to answer the program folder, which holds no
             // questions file.
             Script::answerPath(programmamap.path());
             s.Vragenscherm1Click();
         },
         "Pellasto kan het vragenbestand niet vinden"},
    };
    // Every case starts from a cleared script and must show exactly its message and open no form.
    for (const Geval& g : gevallen) {
        Script::reset();
        g.doe();
        EXPECT_EQ(Script::messages(), QStringList{g.melding});
        EXPECT_TRUE(Script::forms().isEmpty()) << Script::forms().join(",").toStdString();
    }
    // The register launchers put the shared connection back where it was.
    EXPECT_EQ(s.ACRDatabase1->fileName(), anderBestand);

    Script::reset();
    s.Onderaannemerskoppelen1Click();
    ASSERT_EQ(Script::messages().size(), 1);
    // Only the opening line is compared; the message goes on after "\n\r".
    EXPECT_TRUE(Script::messages().first().startsWith("er zijn nog geen aannemers ingevoerd\n\r"));

    Script::reset();
    // An empty settings path means no general settings file is linked.
    s.algemene_instellingen.clear();
    s.Algemeneinstellingen1Click();
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(
        Script::messages().first().startsWith("er is geen algemene instellingenbestand gekoppeld"));
}

TEST_F(HoofdschermTest, LaunchersOpenTheirScreens)
{
    Tf_s& s = maak();
    bool normknopVerborgen = false;
    // Each opened dialog is rejected as if cancelled, so forms() lists their names in launch
    // order; for the norms screen it also records whether ToolButton2 is hidden and Norminvoeren1
    // disabled.
    Script::setFormHandler([&](QDialog* d) {
        if (auto* n = qobject_cast<Tf_normen*>(d))
            normknopVerborgen = !n->ToolButton2->isVisible() && !n->Norminvoeren1->isEnabled();
        return int(QDialog::Rejected);
    });
    s.Prijzenbestand1Click();
    s.Normenbestand1Click();
    s.Info1Click();
    s.Calculatieplanning1Click();
    EXPECT_EQ(Script::forms(),
              (QStringList{"prijzenbestand", "normenbestand", "infoscherm", "Calculatieplanning"}));
    EXPECT_TRUE(normknopVerborgen);
    // Cleared so no later test inherits the handler.
    Script::setFormHandler(nullptr);
}

TEST_F(HoofdschermTest, TemplateMenusAreBuiltEditedAndDeletedByStoredName)
{
    Tf_s& s = maak();
    const QString bestand = s.profielmap + "/data/onderleggers_offertebeheer.dba";
    QDir().mkpath(s.profielmap + "/data");
    // Without the template database the menus stay empty.
    s.maak_onderlegger_menu();
    EXPECT_TRUE(s.Aanpassen1->actions().isEmpty());
    {
        LocalDatabase db;
        // Only the names are inserted; both menus list the rows in insertion order.
        ASSERT_TRUE(LocalDatabase::createDatabaseFile(bestand));
        ASSERT_TRUE(db.open(bestand));
        ASSERT_TRUE(db.exec("CREATE TABLE onderleggers (naam string(50), data Memo)"));
        for (const char* n : {"woningbouw", "utiliteit"})
            ASSERT_TRUE(
                db.exec("insert into onderleggers (naam) values (?)", {QString::fromUtf8(n)}));
    }
    s.maak_onderlegger_menu();
    EXPECT_EQ(teksten(s.Aanpassen1), (QStringList{"woningbouw", "utiliteit"}));
    EXPECT_EQ(teksten(s.Verwijderen1), (QStringList{"woningbouw", "utiliteit"}));

    // A caption that received an access character still edits the stored name.
    s.Aanpassen1->actions().first()->setText("&woningbouw");
    // The trigger must drop the "&" to find the stored name "woningbouw".
    s.Aanpassen1->actions().first()->trigger();
    EXPECT_EQ(Script::forms(), QStringList{"wijzigen projectonderlegger woningbouw"});

    s.Verwijderen1->actions().last()->setText("ut&iliteit");
    // Deleting by the stored name "utiliteit" shows no message and removes it from both menus.
    s.Verwijderen1->actions().last()->trigger();
    EXPECT_TRUE(Script::messages().isEmpty()) << Script::messages().join("|").toStdString();
    EXPECT_EQ(teksten(s.Aanpassen1), QStringList{"woningbouw"});
    EXPECT_EQ(teksten(s.Verwijderen1), QStringList{"woningbouw"});
}

TEST_F(HoofdschermTest, NewProjectNeedsTheAccountAndInternet)
{
    Tf_s& s = maak();
    // Checks run in order, email, password, then internet, each stopping the action with one
    // message.
    s.Nieuw1Click();
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(
        Script::messages().first().startsWith("U heeft uw contact email nog niet ingevoerd\n\r"));
    ProfileFile(s.algemene_instellingen).writeString("pellasto", "email", "calculatie@bouw.nl");
    Script::reset();
    s.Nieuw1Click();
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(
        Script::messages().first().startsWith("U heeft uw wachwoord nog niet ingevoerd\n\r"));
    ProfileFile(s.algemene_instellingen).writeString("pellasto", "wachtwoord", "geheim");
    // The network override pretends there is no connection; the refusal must open no form.
    Network::setOverride(false);
    Script::reset();
    s.Nieuw1Click();
    EXPECT_EQ(
        Script::messages(),
        QStringList{"Er is geen internetverbinding\n\rU kunt geen nieuwe projecten aanmaken"});
    EXPECT_TRUE(Script::forms().isEmpty());
}
