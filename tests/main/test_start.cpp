/*
 * Tests the start of the main window. The checks cover single-instance locking, which short date
 * formats allow a start, the notice shown without internet, finding or creating the profile
 * folder, showing the start panel, a help link to a missing file, the work done on first
 * activation, the save question on closing, and the selection colour. Each test builds the window
 * with maak() and, when it needs a second start, destroys it with s.reset() and builds it again.
 */
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLockFile>
#include <QMenu>

#include "hoofdscherm_fixture.h"
#include "profilefile.h"
#include "testenv.h"

using Dialogs::Script;

TEST_F(HoofdschermTest, SecondInstanceIsRefused)
{
    // The test takes the instance lock first, without waiting, so the window built next finds it
    // taken.
    QLockFile eerste(AppPaths::instanceLockFile());
    ASSERT_TRUE(eerste.tryLock(0));
    Tf_s& tweede = maak();
    EXPECT_FALSE(tweede.startToegestaan());
    EXPECT_EQ(Script::messages(), QStringList{"Pellasto is al geopend"});
    EXPECT_EQ(Script::shown().first().kind, Dialogs::Kind::Plain);
    // The running instance keeps its lock.
    EXPECT_TRUE(eerste.isLocked());
}

TEST_F(HoofdschermTest, DateFormatsAcceptedAndRefused)
{
    // Each loop pass clears the message log and destroys the window, so every format is tried on a
    // fresh start.
    for (const char* f : {"d-M-yyyy", "dd-MM-yyyy", "dd/MM/yy", "M/d/yyyy", "yyyy-MM-dd"}) {
        SystemLocale::setShortDateFormat(f);
        Script::reset();
        EXPECT_TRUE(maak().startToegestaan()) << f;
        EXPECT_TRUE(Script::messages().isEmpty()) << f;
        s.reset();
    }
    // Each refused format must give exactly one message, built from the format string in a fixed
    // text with "\n\r" in that order.
    for (const char* f : {"dd.MM.yyyy", "d-M-yyy", "M/d/y", "ddd-MM-yyyy"}) {
        SystemLocale::setShortDateFormat(f);
        Script::reset();
        EXPECT_FALSE(maak().startToegestaan()) << f;
        EXPECT_EQ(Script::messages(),
                  QStringList{QString("Pellasto ondersteunt de korte datum notatie %1 niet\n\r"
                                      "en kan daarom niet gestart worden")
                                  .arg(f)});
        EXPECT_EQ(Script::shown().first().caption, "informatie");
        s.reset();
    }
}

TEST_F(HoofdschermTest, NoInternetIsToldAndTheStartGoesOn)
{
    // Without internet the start still goes on, and the only message starts with the no-internet
    // notice.
    Network::setOverride(false);
    EXPECT_TRUE(maak().startToegestaan());
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(Script::messages().first().startsWith("Er is geen internetverbinding\n\r"));
}

TEST_F(HoofdschermTest, FirstStartFindsOrCreatesTheStandardProfileFolder)
{
    Tf_s& f = maak();
    EXPECT_EQ(f.persoonlijke_instellingen, persoonlijk());
    EXPECT_EQ(f.profielmap, pad("standaardprofielmap"));
    EXPECT_EQ(f.algemene_instellingen,
              pad("standaardprofielmap/standaardprofiel_algemene_data.dat"));
    // A first start creates the data, onderleggers and projecten subfolders in the standard
    // profile folder.
    for (const char* sub : {"data", "onderleggers", "projecten"})
        EXPECT_TRUE(QDir(pad("standaardprofielmap")).exists(sub)) << sub;

    // A profile folder named in the personal file is used when it exists, and replaced by the
    // standard one beside the program when it does not.
    s.reset();
    QTemporaryDir eigen;
    // The profile folder is read from the profielmap entry of the personal file.
    schrijf(persoonlijk(), "[lokaal]\r\nprofielmap=" + eigen.path().toUtf8() + "\r\n");
    EXPECT_EQ(maak().profielmap, eigen.path());
    s.reset();
    schrijf(persoonlijk(), "[lokaal]\r\nprofielmap=/bestaat/niet\r\n");
    EXPECT_EQ(maak().profielmap, pad("standaardprofielmap"));
}

TEST_F(HoofdschermTest, StartPanelFollowsThePersonalProfile)
{
    EXPECT_FALSE(maak().Panel1->isHidden());
    // Ticking "dit scherm niet meer tonen" and closing hides it at the next start.
    s->CheckBox1->setChecked(true);
    s->close();
    // Ticking the box and closing the window writes visible=false under openingspanel in the
    // personal file.
    EXPECT_FALSE(ProfileFile(persoonlijk()).readBool("openingspanel", "visible", true));
    s.reset();
    EXPECT_TRUE(maak().Panel1->isHidden());
}

TEST_F(HoofdschermTest, MenuHeadingHidesTheStartPanel)
{
    Tf_s& f = maak();
    f.show();
    // Opening the Bestanden1 menu hides the start panel; the menu is closed afterwards so no popup
    // stays open.
    f.Bestanden1->popup(QPoint(0, 0));
    EXPECT_TRUE(f.Panel1->isHidden());
    f.Bestanden1->close();
}

TEST_F(HoofdschermTest, StartPanelLinkToMissingFileSaysSo)
{
    Tf_s& f = maak();
    f.open_helpbestand("help/werken met morvane.pdf");
    ASSERT_EQ(Script::messages().size(), 1);
    // A link to a missing help file gives one message that names the file.
    EXPECT_TRUE(Script::messages().first().contains("werken met morvane.pdf"));
}

TEST_F(HoofdschermTest, FirstActivationRunsOnceAndAsksAboutAFreshUpdate)
{
    REQUIRE_SERVICE("PELLASTO_TEST_FTP_ROOT");
    // An installer file left in the program folder before the start is deleted while the window is
    // built.
    schrijf(pad("startup.exe"), "installer");
    Tf_s& f = maak();
    EXPECT_FALSE(QFile::exists(pad("startup.exe")));
    EXPECT_EQ(f.activatieTeller(), 1);
    Script::answer(Dialogs::Answer::No);
    // The first activation raises the counter from 1 to 2 and asks once about the update; the
    // second activation changes neither the counter nor the message count.
    f.FormActivate();
    EXPECT_EQ(f.activatieTeller(), 2);
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(Script::messages().first().startsWith("de update is klaar\n\r"));
    f.FormActivate();
    EXPECT_EQ(f.activatieTeller(), 2);
    EXPECT_EQ(Script::messages().size(), 1);
}

TEST_F(HoofdschermTest, ClosingWithAProjectOpenAsksToSave)
{
    Tf_s& f = maak();
    // Enabling the close-project action makes the window behave as if a project is open, so
    // closing asks the save question.
    f.projectSluiten1->setEnabled(true);
    Script::answer(Dialogs::Answer::No);
    // After the answer No the close is still accepted.
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Script::messages(), QStringList{"Moet het project opgeslagen worden?"});
    EXPECT_EQ(Script::shown().first().caption, "Vraag");
}

TEST_F(HoofdschermTest, AfsluitenAlsoAsksWhenAProjectIsOpen)
{
    Tf_s& f = maak();
    f.projectSluiten1->setEnabled(true);
    Script::answer(Dialogs::Answer::No);
    f.Afsluiten1Click();
    EXPECT_EQ(Script::messages(), QStringList{"Moet het project opgeslagen worden?"});
    // Afsluiten1Click asks the same question and then hides the window.
    EXPECT_FALSE(f.isVisible());
}

TEST_F(HoofdschermTest, SelectionColourFromThePersonalProfile)
{
    // A named colour is accepted as well as a hex value.
    schrijf(persoonlijk(), "[colours]\r\nselectiekleur=clAqua\r\n");
    maak();
    EXPECT_EQ(selectiekleur, QColor(0, 255, 255));
    s.reset();
    // The hex value is read with its lowest byte as red: in $000080FF the byte FF gives red, 80
    // gives green and 00 gives blue.
    schrijf(persoonlijk(), "[colours]\r\nselectiekleur=$000080FF\r\n");
    maak();
    EXPECT_EQ(selectiekleur, QColor(0xFF, 0x80, 0x00));
}
