/*
 * Tests the three real tab parts (standard emails, bookmarks and plannings) on the general
 * settings dialog, writing to the real profile file. SetUp registers the real part makers before
 * start(), so every dialog opened afterwards builds those parts. TearDown destroys the dialog
 * before clearing the registrations. emails(), bladwijzers() and planningen() take each part from
 * the dialog and cast it to its own type, which gives nullptr if a part of another type is
 * registered.
 */
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "advstringgrid.h"
#include "dialogs.h"
#include "profiel_fixture.h"
#include "settings/instellingen_delen.h"
#include "settings/u_algemene_instellingen.h"
#include "settings/u_tab_bladwijzers.h"
#include "settings/u_tab_planningen.h"
#include "settings/u_tab_standaard_emails.h"
#include "settings/u_vakantiedagen.h"

using Scherm = Tf_algemene_instellingen;

// The three tabs on the real general settings screen, through the real profile file.
class AlgemeneTabsTest : public ProfielTest {
protected:
    std::unique_ptr<Scherm> scherm;
    void SetUp() override
    {
        ProfielTest::SetUp();
        algemene_instellingen_delen_registreren();
        start();
    }
    void TearDown() override
    {
        scherm.reset();
        for (auto t : {Scherm::Tabblad::StandaardEmails, Scherm::Tabblad::Bladwijzers,
                       Scherm::Tabblad::Planningen})
            Scherm::setDeelMaker(t, {});
        ProfielTest::TearDown();
    }
    Scherm& open()
    {
        scherm = std::make_unique<Scherm>(s.get());
        scherm->FormActivate();
        return *scherm;
    }
    Ttab_standaard_emails* emails()
    {
        return dynamic_cast<Ttab_standaard_emails*>(scherm->deel(Scherm::Tabblad::StandaardEmails));
    }
    Ttab_bladwijzers* bladwijzers()
    {
        return dynamic_cast<Ttab_bladwijzers*>(scherm->deel(Scherm::Tabblad::Bladwijzers));
    }
    Ttab_planningen* planningen()
    {
        return dynamic_cast<Ttab_planningen*>(scherm->deel(Scherm::Tabblad::Planningen));
    }
};

TEST_F(AlgemeneTabsTest, TabsRoundTripThroughTheScreen)
{
    const QString sjabloon = QDir(s->profielmap).filePath("onderleggers/aanvraag.iml");
    // The template file is written first so that the path answered to the file picker points to an
    // existing file.
    schrijf(sjabloon, "{\\rtf1 }");
    open();
    ASSERT_TRUE(emails() && bladwijzers() && planningen());
    EXPECT_EQ(scherm->PageControl1->currentWidget(),
              scherm->pagina(Scherm::Tabblad::StandaardEmails));

    Dialogs::Script::answerPath(sjabloon);
    emails()->Button9Click();
    emails()->emails->setCurrentRow(0);
    // With row 0 selected, this records template 0 for the questions email. It is saved as
    // "email=0" and shown as "0" after the reload.
    emails()->BitBtn2Click();
    emails()->CheckBox3->setChecked(true);

    // The new bookmark row goes below the default laagste_inschrijver row, so it is row 2.
    bladwijzers()->Button5Click();
    bladwijzers()->extra->setCell(0, 2, "werknaam");
    bladwijzers()->extra->setCell(1, 2, "Nieuwbouw school");
    bladwijzers()->persoonlijk->setCell(0, 1, "functie");

    // The year field starts at the fixed today's year, 2025.
    EXPECT_EQ(planningen()->Edit4->text(), "2025");
    // The form handler fills in the holiday dialog that ToevoegenClick opens, confirms it, and
    // returns its result.
    Dialogs::Script::setFormHandler([](QDialog* d) {
        auto* v = qobject_cast<Tf_vakantiedagen*>(d);
        v->omschrijving->setText("bouwvak");
        v->startdatum->setDate(QDate(2025, 7, 21));
        v->einddatum->setDate(QDate(2025, 8, 8));
        v->InvoerenClick();
        return v->result();
    });
    planningen()->ToevoegenClick();

    ASSERT_TRUE(scherm->Button1Click());
    EXPECT_EQ(regels(algemeen(), "emails"), "0=" + sjabloon);
    EXPECT_EQ(regels(algemeen(), "vragenemailemail"), "email=0");
    EXPECT_EQ(regels(algemeen(), "afschrijvingsemail"), "email=-1");
    EXPECT_EQ(regels(algemeen(), "emailsbijlagen"), "bijlagen=1");
    EXPECT_EQ(regels(algemeen(), "emailsopsomming"), "opsomming=0");
    EXPECT_EQ(regels(algemeen(), "extra_velden"),
              "laagste_inschrijver=[leeg]\nwerknaam=Nieuwbouw school");
    EXPECT_EQ(regels(algemeen(), "persoonlijke_velden"), "1=functie");
    // Each holiday is saved as description, start date, end date and year, separated by '~', with
    // dates as dd-MM-yyyy.
    EXPECT_EQ(regels(algemeen(), "vakantiedagen"), "0=bouwvak~21-07-2025~08-08-2025~2025");

    // Opening again reloads every part from the file just written.
    open();
    EXPECT_EQ(emails()->onderleggers(), QStringList{sjabloon});
    EXPECT_EQ(emails()->vragenemail->text(), "0");
    EXPECT_TRUE(emails()->CheckBox3->isChecked());
    EXPECT_EQ(bladwijzers()->extra->cell(0, 2), "werknaam");
    EXPECT_EQ(bladwijzers()->extra->cell(1, 2), "Nieuwbouw school");
    EXPECT_EQ(bladwijzers()->persoonlijk->cell(0, 1), "functie");
    EXPECT_EQ(planningen()->bedr_dagen->cell(0, 1), "bouwvak");
    EXPECT_EQ(planningen()->bedr_dagen->cell(2, 1), "08-08-2025");
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty());
}

TEST_F(AlgemeneTabsTest, NamelessBookmarkStopsTheSaveOnItsTab)
{
    open();
    bladwijzers()->Button5Click();
    bladwijzers()->extra->setCell(1, 2, "tekst zonder naam");
    // The dialog is on the first tab before saving, so the switch to the bookmarks tab is caused
    // by the failed check.
    scherm->PageControl1->setCurrentIndex(0);
    EXPECT_FALSE(scherm->Button1Click());
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList{"de tabel met extra bladwijzers bevat een regel zonder bladwijzernaam"});
    EXPECT_EQ(scherm->PageControl1->currentWidget(), scherm->pagina(Scherm::Tabblad::Bladwijzers));
    // Only the default written at loading is in the file.
    EXPECT_EQ(ProfileFile(algemeen()).readSectionNames(), QStringList{"extra_velden"});
}
