/*
 * Tests for the standard-emails settings tab. Each test writes algemeen.dat in the fixture folder,
 * loads it into the tab through laad, then presses the tab's buttons and checks the template list,
 * the two marker fields and the dialogs that the dialog script records. Marker fields hold a row
 * index as text, and -1 when no row is marked.
 */
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>

#include "dialogs.h"
#include "profiel_fixture.h"
#include "settings/u_tab_standaard_emails.h"

class StandaardEmailsTest : public ProfielTest {
protected:
    Ttab_standaard_emails tab;
    // Rewrites the whole file before loading, so each call, including each pass of a loop, starts
    // from only the given content.
    void laad(const QByteArray& inhoud)
    {
        schrijf(pad("algemeen.dat"), inhoud);
        ProfileFile p(pad("algemeen.dat"));
        tab.laden(p);
    }
    void kies(int rij) { tab.emails->setCurrentRow(rij); }
    // Joins the afschrijving marker and the questions marker, so "2/-1" means row 2 is marked for
    // afschrijving and no row for questions.
    QString markers() const
    {
        return tab.afschrijvingsemail->text() + '/' + tab.vragenemail->text();
    }
};

TEST_F(StandaardEmailsTest, DoublePathLoadsOnceAndSavesFromZero)
{
    // a.iml appears twice and the keys jump from 2 to 5; the test expects the second a.iml to be
    // dropped and the gap closed on save.
    laad("[emails]\r\n0=/t/a.iml\r\n1=/t/b.iml\r\n2=/t/a.iml\r\n5=/t/c.iml\r\n"
         "[emailsopsomming]\r\nopsomming=1\r\n[afschrijvingsemail]\r\nemail=2\r\n");
    EXPECT_EQ(tab.onderleggers(), (QStringList{"/t/a.iml", "/t/b.iml", "/t/c.iml"}));
    EXPECT_TRUE(tab.CheckBox2->isChecked());
    EXPECT_FALSE(tab.CheckBox3->isChecked());
    // The file has no vragenemailemail section, so that marker loads as -1.
    EXPECT_EQ(markers(), "2/-1");

    // Checking CheckBox3 makes opslaan write emailsbijlagen/bijlagen=1.
    tab.CheckBox3->setChecked(true);
    ProfileFile p(pad("algemeen.dat"));
    ASSERT_TRUE(tab.opslaan(p));
    EXPECT_EQ(p.readSection("emails"), (QStringList{"0=/t/a.iml", "1=/t/b.iml", "2=/t/c.iml"}));
    EXPECT_EQ(p.readString("emailsbijlagen", "bijlagen"), "1");
    EXPECT_EQ(p.readString("emailsopsomming", "opsomming"), "1");
    // The afschrijving marker is expected to be written back as the loaded "2", not remapped after
    // the duplicate row was dropped.
    EXPECT_EQ(p.readString("afschrijvingsemail", "email"), "2");
    EXPECT_EQ(p.readString("vragenemailemail", "email"), "-1");
}

TEST_F(StandaardEmailsTest, MarkersFollowTheirTemplatesWhenOneIsRemoved)
{
    // Each case gives the removed row, the markers before and the markers expected after.
    const struct {
        int verwijderd;
        const char* voor;
        const char* na;
    } gevallen[] = {
        {0, "1/2", "0/1"},  // both later: both move up
        {1, "1/2", "-1/1"}, // the marked one goes: its marker is cleared
        {2, "0/1", "0/1"},  // a later template: nothing moves
    };
    // First case: removing row 0 while the markers are 1/2 moves both up one, to 0/1.
    for (const auto& g : gevallen) {
        laad("[emails]\r\n0=/t/a.iml\r\n1=/t/b.iml\r\n2=/t/c.iml\r\n");
        const QStringList voor = QString(g.voor).split('/');
        tab.afschrijvingsemail->setText(voor[0]);
        tab.vragenemail->setText(voor[1]);
        kies(g.verwijderd);
        tab.SpeedButton7Click();
        EXPECT_EQ(markers(), g.na) << g.verwijderd;
        EXPECT_EQ(tab.emails->count(), 2);
    }
}

TEST_F(StandaardEmailsTest, RefusedActionsChangeNothing)
{
    // With no templates, SpeedButton7Click (Information) and Button4Click (Warning) are both
    // refused with the same text.
    laad("");
    tab.SpeedButton7Click();
    tab.Button4Click();
    laad("[emails]\r\n0=/t/a.iml\r\n1=/t/b.iml\r\n[vragenemailemail]\r\nemail=1\r\n");
    // With no row selected, SpeedButton7Click and BitBtn2Click are refused with "U dient eerst een
    // email te selecteren".
    tab.emails->clearSelection();
    tab.SpeedButton7Click();
    tab.BitBtn2Click();
    kies(1);
    tab.Button4Click(); // already the questions mail
    const QList<Dialogs::Shown> getoond = Dialogs::Script::shown();
    ASSERT_EQ(getoond.size(), 5);
    const QStringList verwacht = {
        "er zijn nog geen emails gekoppeld", "er zijn nog geen emails gekoppeld",
        "U dient eerst een email te selecteren", "U dient eerst een email te selecteren",
        "deze email is al als vragenemail gemarkeerd\n\rU kunt per email maar een markering "
        "aanbrengen"};
    const Dialogs::Icon iconen[] = {Dialogs::Icon::Information, Dialogs::Icon::Warning,
                                    Dialogs::Icon::Information, Dialogs::Icon::Warning,
                                    Dialogs::Icon::Warning};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(getoond[i].text, verwacht[i]);
        EXPECT_EQ(getoond[i].caption, "informatie");
        EXPECT_EQ(getoond[i].icon, iconen[i]) << i;
    }
    // None of the five refusals changed a marker or removed a row.
    EXPECT_EQ(markers(), "-1/1");
    EXPECT_EQ(tab.emails->count(), 2);

    // Button4Click marks the selected row as the afschrijving mail; Button6Click and Button11Click
    // together clear both markers.
    kies(0);
    tab.Button4Click();
    EXPECT_EQ(markers(), "0/1");
    tab.Button6Click();
    tab.Button11Click();
    EXPECT_EQ(markers(), "-1/-1");
}

TEST_F(StandaardEmailsTest, TemplateAddedOnceThroughTheFileDialog)
{
    // start() is needed because the expected start folder is built from s->profielmap.
    start();
    laad("[emails]\r\n0=/t/a.iml\r\n");
    // Each answerPath answers the next file dialog: b.iml is added, a.iml is refused as a
    // duplicate, and the empty path adds nothing.
    Dialogs::Script::answerPath("/t/b.iml");
    tab.Button9Click();
    Dialogs::Script::answerPath("/t/a.iml");
    tab.Button9Click();
    Dialogs::Script::answerPath("");
    tab.Button9Click();
    EXPECT_EQ(tab.onderleggers(), (QStringList{"/t/a.iml", "/t/b.iml"}));
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{"Deze email is al geselecteerd"});
    const QList<Dialogs::Shown> getoond = Dialogs::Script::shown();
    ASSERT_FALSE(getoond.isEmpty());
    EXPECT_EQ(getoond[0].text, "standaard email invoeren");
    EXPECT_EQ(getoond[0].startFolder, QDir(s->profielmap).filePath("onderleggers"));
    // Three file dialogs plus one error message; the message is index 2 because it follows the
    // second file dialog.
    ASSERT_EQ(getoond.size(), 4);
    EXPECT_EQ(getoond[2].caption, "Foutmelding");
    EXPECT_EQ(getoond[2].icon, Dialogs::Icon::Error);
}

TEST_F(StandaardEmailsTest, MissingTemplateIsDrawnInSilver)
{
    // One template exists on disk and weg.iml does not, so row 1 should be drawn in silver
    // (0xC0C0C0) rather than black.
    QTemporaryDir map;
    const QString bestaat = map.filePath("a.iml");
    schrijf(bestaat, "x");
    laad(("[emails]\r\n0=" + bestaat + "\r\n1=" + map.filePath("weg.iml") + "\r\n").toUtf8());
    // Clearing the selection keeps highlight colours out of the sampled pixels.
    tab.emails->clearSelection();
    tab.resize(600, 300);
    const QImage beeld = tab.emails->grab().toImage();
    auto tekstkleuren = [&](int rij) {
        QSet<QRgb> kleuren;
        const QRect r = tab.emails->visualItemRect(tab.emails->item(rij));
        // Skips the first 24 pixels of each row and masks off alpha, so the colours compare as
        // plain RGB.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left() + 24; x < r.left() + 200; ++x)
                kleuren.insert(beeld.pixel(x, y) & 0xFFFFFF);
        return kleuren;
    };
    EXPECT_TRUE(tekstkleuren(0).contains(0x000000));
    EXPECT_FALSE(tekstkleuren(1).contains(0x000000));
    EXPECT_TRUE(tekstkleuren(1).contains(0xC0C0C0));
}
