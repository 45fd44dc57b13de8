/*
 * Tests the recent-projects menu and the profile switch on the main window. RecenteProjecten makes
 * project files in a temporary folder and reads back the profile's section of the personal data
 * file in the program folder. Each call to menu_onlangs_geopende_projecten_aanpassen records a
 * project and rebuilds the menu from the file; empty arguments only rebuild it. Profile switching
 * changes the name, folder, settings file and title, and the recent list is kept per profile.
 */
#include <QAction>
#include <QMenu>

#include "hoofdscherm_fixture.h"
#include "profilefile.h"

namespace {

QStringList menuTeksten(QMenu* m)
{
    QStringList out;
    for (QAction* a : m->actions())
        out << a->text();
    return out;
}

} // namespace

// Project files hold dummy content; only their existence matters to the menu.
class RecenteProjecten : public HoofdschermTest {
protected:
    QTemporaryDir projecten;
    QString project(const QString& naam)
    {
        const QString p = projecten.filePath(naam + ".pdb");
        schrijf(p, "db");
        return p;
    }
    QStringList sectie()
    {
        return ProfileFile(persoonlijk()).readSection("standaardprofiel_projecten");
    }
};

TEST_F(RecenteProjecten, MostRecentFirstAndCutToMaxprojecten)
{
    const QString a = project("A"), b = project("B"), c = project("C"), d = project("D");
    // maxprojecten is 3 and the list starts as A, B, C.
    schrijf(persoonlijk(), ("[Lokaal]\r\nmaxprojecten=3\r\n[standaardprofiel_projecten]\r\nA=" + a +
                            "\r\nB=" + b + "\r\nC=" + c + "\r\n")
                               .toUtf8());
    Tf_s& f = maak();
    // Opening C moves it to the front (C, A, B); adding D then drops B to stay at three.
    f.menu_onlangs_geopende_projecten_aanpassen(c, "C");
    EXPECT_EQ(menuTeksten(f.Onlangsgeopend1), (QStringList{"C", "A", "B"}));
    f.menu_onlangs_geopende_projecten_aanpassen(d, "D");
    EXPECT_EQ(menuTeksten(f.Onlangsgeopend1), (QStringList{"D", "C", "A"}));
    EXPECT_EQ(sectie(), (QStringList{"D=" + d, "C=" + c, "A=" + a}));
    // Opening the project at the top leaves the list as it was.
    f.menu_onlangs_geopende_projecten_aanpassen(d, "D");
    EXPECT_EQ(sectie(), (QStringList{"D=" + d, "C=" + c, "A=" + a}));
    // The tooltip carries the full project path.
    EXPECT_EQ(f.Onlangsgeopend1->actions().first()->toolTip(), d);
}

TEST_F(RecenteProjecten, EmptyListGetsTheFirstProjectAndZeroEmptiesIt)
{
    const QString a = project("A");
    Tf_s& f = maak();
    f.menu_onlangs_geopende_projecten_aanpassen(a, "A");
    EXPECT_EQ(sectie(), QStringList{"A=" + a});
    // maxprojecten 0 empties the menu on the next rebuild and removes the section from the file.
    ProfileFile(persoonlijk()).writeInteger("Lokaal", "maxprojecten", 0);
    f.menu_onlangs_geopende_projecten_aanpassen(QString(), QString());
    EXPECT_TRUE(f.Onlangsgeopend1->actions().isEmpty());
    EXPECT_FALSE(ProfileFile(persoonlijk()).sectionExists("standaardprofiel_projecten"));
}

TEST_F(RecenteProjecten, DeletedDatabaseShowsDisabledAndSameNameOnceInTheFile)
{
    const QString a = project("A");
    QTemporaryDir elders;
    const QString a2 = elders.filePath("A.pdb");
    schrijf(a2, "db");
    Tf_s& f = maak();
    f.menu_onlangs_geopende_projecten_aanpassen(a, "A");
    f.menu_onlangs_geopende_projecten_aanpassen(a2, "A");
    // Both stand in the menu, the file can hold the name once: the later written line wins.
    EXPECT_EQ(menuTeksten(f.Onlangsgeopend1), (QStringList{"A", "A"}));
    EXPECT_EQ(sectie(), QStringList{"A=" + a});
    // The rebuild reads the file's single A line, whose database is now gone, so one disabled
    // entry remains.
    QFile::remove(a);
    f.menu_onlangs_geopende_projecten_aanpassen(QString(), QString());
    ASSERT_EQ(f.Onlangsgeopend1->actions().size(), 1);
    EXPECT_FALSE(f.Onlangsgeopend1->actions().first()->isEnabled());
}

TEST_F(HoofdschermTest, ProfilesMenuAndSwitching)
{
    QTemporaryDir kantoor;
    Tf_s& f = maak();
    // The "Weg" profile's folder does not exist, so only the standard profile and Kantoor are
    // listed.
    ProfileFile(f.algemene_instellingen).writeString("profielen", "Kantoor", kantoor.path());
    ProfileFile(f.algemene_instellingen).writeString("profielen", "Weg", "/bestaat/niet");
    f.profielenmenu_aanmaken();
    ASSERT_EQ(menuTeksten(f.Selecteren1), (QStringList{"Standaardprofiel", "Kantoor"}));
    EXPECT_FALSE(f.Profielen1->menuAction()->isVisible());

    // Switching sets the profile name and folder, the settings file "<profile>_algemene_data.dat"
    // in that folder, and the window title.
    f.Selecteren1->actions().at(1)->trigger();
    EXPECT_EQ(f.profielnaam, "Kantoor");
    EXPECT_EQ(f.profielmap, kantoor.path());
    EXPECT_EQ(f.algemene_instellingen, kantoor.filePath("Kantoor_algemene_data.dat"));
    EXPECT_EQ(f.windowTitle(), "Pellasto (Kantoor)");
    // Recent projects are kept per profile.
    const QString p = kantoor.filePath("X.pdb");
    schrijf(p, "db");
    f.menu_onlangs_geopende_projecten_aanpassen(p, "X");
    // The section is named "<profile>_projecten" in the shared personal file of the program
    // folder.
    EXPECT_EQ(ProfileFile(persoonlijk()).readSection("Kantoor_projecten"), QStringList{"X=" + p});

    // Back on the standard profile the name is lowercase, the title plain, and the recent menu
    // empty because none of its projects were recorded.
    f.Standaard1Click();
    EXPECT_EQ(f.profielnaam, "standaardprofiel");
    EXPECT_EQ(f.windowTitle(), "Pellasto");
    EXPECT_TRUE(f.Onlangsgeopend1->actions().isEmpty());
}
