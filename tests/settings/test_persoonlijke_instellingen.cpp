/*
 * Exercises the personal settings dialog Tf_persoonlijke_instellingen through the ProfielTest
 * fixture. Each test writes the personal and general profile files with schrijf, then opens a
 * fresh dialog, which reads them when it is built. It then drives controls or slots such as
 * opslaanClick and checks the dialog result, the messages recorded by Dialogs::Script and the
 * sections written back. Saving runs its input checks first and writes nothing when one fails;
 * closing writes nothing at all. A change of profile folder reaches the program only through
 * alsMenu, which copies the main menu's reaction after OK.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "advstringgrid.h"
#include "dialogs.h"
#include "profiel_fixture.h"
#include "settings/radiogroup.h"
#include "settings/u_persoonlijke_instellingen.h"
#include "settings/u_standaardprofiel_aanmaken.h"

namespace {

// Exact information text expected once after a save in which the menu height setting was touched;
// the tests compare whole message lists against it.
const QString herstarten =
    "U dient Pellasto te herstarten voordat de wijziging in de menuhoogte effect heeft";

} // namespace

class PersoonlijkTest : public ProfielTest {
protected:
    // The base fixture setup runs before start(), and both run before any test body writes its
    // files.
    void SetUp() override
    {
        ProfielTest::SetUp();
        start();
    }
    std::unique_ptr<Tf_persoonlijke_instellingen> open()
    {
        // A new dialog per call reads the profile files as they are at that moment, so tests write
        // their files first and open afterwards.
        return std::make_unique<Tf_persoonlijke_instellingen>();
    }
    // Returns the key=value lines of one section of the personal file, joined by newlines, as the
    // expected strings below show.
    QString sectie(const QString& naam) { return regels(persoonlijk(), naam); }
    // General settings file inside a given profile folder; tests compare s->algemene_instellingen
    // against this path.
    static QString profielpad(const QString& map)
    {
        return QDir(map).filePath("standaardprofiel_algemene_data.dat");
    }
    // The main menu's launcher: the folder field before, the reaction after OK.
    int alsMenu(Tf_persoonlijke_instellingen& f, const std::function<void()>& handelingen)
    {
        // Captured before the actions so that a changed folder can be detected afterwards.
        const QString voor = f.profielmapVeld();
        handelingen();
        // Only an accepted dialog whose folder differs reaches profielmap_gewijzigd; a cancelled
        // dialog or an unchanged folder leaves the program's profile as it was.
        if (f.result() == QDialog::Accepted && f.profielmapVeld() != voor)
            s->profielmap_gewijzigd(f.profielmapVeld());
        return f.result();
    }
};

TEST_F(PersoonlijkTest, EveryEntryRoundTripsThroughTheFile)
{
    // The file already names the current folder, so saving keeps it and no folder change follows.
    schrijf(persoonlijk(), ("[lokaal]\r\nprofielmap=" + s->profielmap + "\r\n").toUtf8());
    // Two personal fields in the general list give grid rows 1 and 2, with their texts in column
    // 1.
    schrijf(algemeen(), "[persoonlijke_velden]\r\n1=functie\r\n2=telefoon\r\n");
    {
        auto f = open();
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
        f->EditA1->setText("Jan Jansen");
        f->EditA2->setText("JJ");
        f->SpinEditA1->setValue(7);
        // Index 1 of ComboBox1 is stored as opslagtermijn=56 and shows as "56" after reopening.
        f->ComboBox1->setCurrentIndex(1);
        // A click on choice 1 changes the menu height setting, which leads to menuhoogte=1 and the
        // restart note on save.
        f->RadioGroup4->button(1)->click();
        f->SpinEdit2->setValue(30);
        // Choosing RadioButtonb2 stores breedte_standaard=1 and enables SpinEditb1 on the next
        // open.
        f->RadioButtonb2->setChecked(true);
        f->SpinEditb1->setValue(80);
        f->CheckBoxd1->setChecked(false);
        // Only the first field gets a text; the second, left empty, is written as [leeg].
        f->persoonlijk->setCell(1, 1, "directeur");
        f->RadioGroup1->setItemIndex(1);
        f->RadioGroup2->setItemIndex(1);
        f->RadioButtonc3->setChecked(true);
        f->Editc1->setText("smtp.bouw.nl");
        f->Edit1->setText("jan@gmail.com");
        f->Edit2->setText("geheim");
        f->Editc2->setText("jan@bouw.nl");
        f->POPServer->setText("pop.bouw.nl");
        f->POPPort->setText("110");
        f->Account->setText("jan");
        f->Password->setText("pop-geheim");
        // The colour is written in $00BBGGRR form: red 0x40, green 0x80, blue 0xFF give $00FF8040.
        f->zetAchtergrond(f->voorbeelden[0], QColor(0x40, 0x80, 0xFF));
        Lettertype l;
        l.lees_font("Arial,9,0,clRed,3,");
        f->zetLettertype(f->voorbeelden[2], l);
        f->opslaanClick();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        // The restart note is the only message, so none of the input checks fired.
        EXPECT_EQ(Dialogs::Script::messages(), QStringList{herstarten});
    }
    // The input wrote the section as lokaal and it is read here as Lokaal, so this lookup does not
    // depend on case.
    EXPECT_EQ(sectie("Lokaal"),
              "profielmap=" + s->profielmap +
                  "\ngebruiker=Jan Jansen\nparaaf=JJ\nmaxprojecten=7\nopslagtermijn=56"
                  "\nmenuhoogte=1\nmenuhoogte_getal=30");
    EXPECT_EQ(
        sectie("diversen"),
        "breedte_tekst=0\nbreedte_standaard=1\nbreedte=80\ncombi_aanvraag=0\ncontactpersonen=1");
    EXPECT_EQ(sectie("persoonlijke_velden"), "functie=directeur\ntelefoon=[leeg]");
    EXPECT_EQ(sectie("calculatieplanner"), "tijdbalk=1\nweekends=1");
    EXPECT_EQ(sectie("communicatie"), "emails_handmatig=0\nemails_rechtstreeks=0\n"
                                      "accountnaam=smtp.bouw.nl\nreturn_emailadres=jan@bouw.nl");
    EXPECT_EQ(sectie("Gmail"), "gebruiken=1\ngebruikersnaam=jan@gmail.com\npaswoord=geheim");
    EXPECT_EQ(sectie("Pop3"),
              "ServerName=pop.bouw.nl\nServerPort=110\nServerUser=jan\nServerPassword=pop-geheim");
    // Colours and fonts that were not touched are written with their defaults.
    EXPECT_EQ(sectie("colours"),
              "selectiekleur=$00FF8040\naktiviteits_kleur=clLime\noa_naamkleur=clWhite");
    EXPECT_EQ(sectie("fonts"),
              "selecties=Tahoma,8,1,clBlack,0,\naktiviteits_font=Arial,9,0,clRed,3,\n"
              "oa_naam_font=Tahoma,10,1,clBlack,1,");
    // The program takes the new selection colour at once.
    EXPECT_EQ(selectiekleur, QColor(0x40, 0x80, 0xFF));

    // This second dialog reads the file that the first one just saved.
    auto f = open();
    EXPECT_EQ(f->EditA1->text(), "Jan Jansen");
    EXPECT_EQ(f->EditA2->text(), "JJ");
    EXPECT_EQ(f->SpinEditA1->value(), 7);
    EXPECT_EQ(f->EditA3->text(), s->profielmap);
    EXPECT_EQ(f->ComboBox1->currentText(), "56");
    EXPECT_EQ(f->RadioGroup4->itemIndex(), 1);
    EXPECT_EQ(f->SpinEdit2->value(), 30);
    EXPECT_TRUE(f->RadioButtonb2->isChecked());
    // Enabled because RadioButtonb2 was stored as chosen; with the default RadioButtonb1 it stays
    // disabled.
    EXPECT_TRUE(f->SpinEditb1->isEnabled());
    EXPECT_EQ(f->SpinEditb1->value(), 80);
    EXPECT_FALSE(f->CheckBoxd1->isChecked());
    EXPECT_TRUE(f->CheckBoxd2->isChecked());
    EXPECT_EQ(f->persoonlijk->cell(1, 1), "directeur");
    EXPECT_EQ(f->RadioGroup1->itemIndex(), 1);
    EXPECT_EQ(f->RadioGroup2->itemIndex(), 1);
    EXPECT_TRUE(f->RadioButtonc3->isChecked());
    EXPECT_EQ(f->Editc1->text(), "smtp.bouw.nl");
    EXPECT_EQ(f->Edit1->text(), "jan@gmail.com");
    EXPECT_EQ(f->Edit2->text(), "geheim");
    EXPECT_EQ(f->Editc2->text(), "jan@bouw.nl");
    EXPECT_EQ(f->Password->text(), "pop-geheim");
    EXPECT_EQ(f->achtergrond(f->voorbeelden[0]), QColor(0x40, 0x80, 0xFF));
    EXPECT_EQ(f->lettertype(f->voorbeelden[2]).get_font(), "Arial,9,0,clRed,3,");
    // Passwords are masked on screen.
    EXPECT_EQ(f->Edit2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->Password->echoMode(), QLineEdit::Password);
    // The flag starts false on every open, even though the stored menu height differs from the
    // default.
    EXPECT_FALSE(f->menu_instelling);
}

// With an empty personal file the controls show their defaults; the table then stores values out
// of range or unreadable and checks what a save writes back.
TEST_F(PersoonlijkTest, DefaultsAndStoredValuesOutsideTheControls)
{
    auto f = open();
    EXPECT_EQ(f->SpinEditA1->value(), 3);
    EXPECT_EQ(f->ComboBox1->currentText(), "28");
    EXPECT_EQ(f->RadioGroup4->itemIndex(), 0);
    EXPECT_EQ(f->SpinEdit2->value(), 22);
    EXPECT_TRUE(f->RadioButtonb1->isChecked());
    EXPECT_FALSE(f->SpinEditb1->isEnabled());
    EXPECT_EQ(f->SpinEditb1->value(), 64);
    EXPECT_TRUE(f->CheckBoxd1->isChecked() && f->CheckBoxd2->isChecked());
    EXPECT_TRUE(f->RadioButtonc1->isChecked());
    EXPECT_EQ(f->persoonlijk->rowCount(), 1); // no personal bookmarks: the header only
    EXPECT_EQ(f->achtergrond(f->voorbeelden[0]), QColor(Qt::yellow));
    // Three tabs are hidden on open.
    for (QWidget* verborgen : {f->TabSheet3, f->TabSheet4, f->TabSheet8})
        EXPECT_FALSE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(verborgen)));

    // Each case gives a stored value and the one a save writes: maxprojecten 20 becomes 15 and -4
    // becomes 0, menuhoogte_getal 10 rises to 15, an opslagtermijn of 30 matches no choice and is
    // written empty, and "veel" falls back to 3.
    const struct {
        const char* sectie;
        const char* sleutel;
        const char* opgeslagen;
        const char* geschreven;
    } gevallen[] = {
        {"Lokaal", "maxprojecten", "20", "15"},
        {"Lokaal", "maxprojecten", "-4", "0"},
        {"Lokaal", "menuhoogte_getal", "10", "15"},
        {"Lokaal", "menuhoogte", "5", "1"}, // beyond the last choice: the last one
        {"Lokaal", "opslagtermijn", "30", ""},
        {"Lokaal", "maxprojecten", "veel", "3"},
        {"diversen", "breedte", "500", "100"},
        {"calculatieplanner", "tijdbalk", "7", "1"},
    };
    for (const auto& g : gevallen) {
        // Every case carries a return address, because without one the save refuses and writes
        // nothing.
        schrijf(persoonlijk(), QByteArray("[communicatie]\r\nreturn_emailadres=a@b.nl\r\n[") +
                                   g.sectie + "]\r\n" + g.sleutel + "=" + g.opgeslagen + "\r\n");
        auto scherm = open();
        scherm->opslaanClick();
        EXPECT_EQ(scherm->result(), QDialog::Accepted);
        EXPECT_EQ(ProfileFile(persoonlijk()).readString(g.sectie, g.sleutel), g.geschreven)
            << g.sleutel << "=" << g.opgeslagen;
    }
    // Correcting a value while loading is not a user change, so even menuhoogte 5 to 1 gives no
    // restart note.
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty());
}

// Each case leaves one required mail field blank for the chosen sending mode; a value of spaces
// counts as blank.
TEST_F(PersoonlijkTest, SaveChecksWriteNothing)
{
    const struct {
        QRadioButton* (*keuze)(Tf_persoonlijke_instellingen&);
        const char* smtp;
        const char* gebruiker;
        const char* wachtwoord;
        const char* retour;
        const char* melding;
    } gevallen[] = {
        {[](Tf_persoonlijke_instellingen& f) { return f.RadioButtonc2; }, "  ", "", "", "a@b.nl",
         "U dient de smtp server van Uw email account op te geven"},
        {[](Tf_persoonlijke_instellingen& f) { return f.RadioButtonc3; }, "", " ", "pw", "a@b.nl",
         "U dient de gebruikersnaam van Uw Gmail account op te geven"},
        {[](Tf_persoonlijke_instellingen& f) { return f.RadioButtonc3; }, "", "jan", " ", "a@b.nl",
         "U dient Uw wachtwoord van Uw Gmail account op te geven"},
        {[](Tf_persoonlijke_instellingen& f) { return f.RadioButtonc1; }, "", "", "", " ",
         "U dient het return emailadres op te geven"},
        {[](Tf_persoonlijke_instellingen& f) { return f.RadioButtonc2; }, "smtp", "", "", "",
         "U dient het return emailadres op te geven"},
    };
    for (const auto& g : gevallen) {
        // Reset per case so that shown() holds only this case's dialogs.
        Dialogs::Script::reset();
        auto f = open();
        g.keuze(*f)->setChecked(true);
        f->Editc1->setText(g.smtp);
        f->Edit1->setText(g.gebruiker);
        f->Edit2->setText(g.wachtwoord);
        f->Editc2->setText(g.retour);
        f->RadioGroup4->button(1)->click(); // the restart note comes only after the checks
        f->opslaanClick();
        // Exactly one warning: the first failing check stops the save.
        ASSERT_EQ(Dialogs::Script::shown().size(), 1) << g.melding;
        EXPECT_EQ(Dialogs::Script::shown()[0].text, g.melding);
        EXPECT_EQ(Dialogs::Script::shown()[0].caption, "informatie");
        EXPECT_EQ(Dialogs::Script::shown()[0].icon, Dialogs::Icon::Warning);
        // The dialog switches to the tab that holds the mail fields.
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet6);
        EXPECT_NE(f->result(), QDialog::Accepted);
        // No file was written beforehand and the failed save creates none.
        EXPECT_FALSE(QFile::exists(persoonlijk()));
    }
}

// Three stored flags map onto one radio choice; when several are 1 the later one wins, gebruiken
// over rechtstreeks over handmatig, and a save writes at most one 1.
TEST_F(PersoonlijkTest, SendingModeIsOneChoice)
{
    const struct {
        const char* handmatig;
        const char* rechtstreeks;
        const char* gebruiken;
        int gekozen; // 1, 2, 3 or 0 for none
        const char* geschreven;
    } gevallen[] = {
        {"1", "0", "0", 1, "1/0/0"},
        {"1", "1", "0", 2, "0/1/0"},
        {"1", "1", "1", 3, "0/0/1"},
        {"0", "0", "0", 0, "0/0/0"},
    };
    for (const auto& g : gevallen) {
        schrijf(persoonlijk(),
                QByteArray("[communicatie]\r\nreturn_emailadres=a@b.nl\r\naccountnaam=s\r\n"
                           "emails_handmatig=") +
                    g.handmatig + "\r\nemails_rechtstreeks=" + g.rechtstreeks +
                    "\r\n[Gmail]\r\ngebruikersnaam=g\r\npaswoord=p\r\ngebruiken=" + g.gebruiken +
                    "\r\n");
        auto f = open();
        const bool keuzes[] = {f->RadioButtonc1->isChecked(), f->RadioButtonc2->isChecked(),
                               f->RadioButtonc3->isChecked()};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(keuzes[i], g.gekozen == i + 1)
                << g.handmatig << g.rechtstreeks << g.gebruiken;
        f->opslaanClick();
        const ProfileFile p(persoonlijk());
        const QString geschreven = p.readString("communicatie", "emails_handmatig") + '/' +
                                   p.readString("communicatie", "emails_rechtstreeks") + '/' +
                                   p.readString("Gmail", "gebruiken");
        // Counting the ones shows that the written flags exclude each other.
        EXPECT_EQ(geschreven.count('1'), g.gekozen == 0 ? 0 : 1);
        EXPECT_EQ(geschreven, g.geschreven);
    }
}

// Grid rows follow the numbered general list in order, skipping missing numbers: entries 1, 2, 4
// and 5 become rows 1 to 4.
TEST_F(PersoonlijkTest, PersonalBookmarksFollowTheGeneralList)
{
    schrijf(algemeen(),
            "[persoonlijke_velden]\r\n1=functie\r\n2=[leeg]\r\n4=telefoon\r\n5=mobiel\r\n");
    schrijf(persoonlijk(), "[communicatie]\r\nreturn_emailadres=a@b.nl\r\n[persoonlijke_velden]\r\n"
                           "functie=uitvoerder\r\noud=weg\r\ntelefoon=[leeg]\r\nmobiel=06\r\n");
    auto f = open();
    const GridModel& m = f->persoonlijk->model();
    // A header row plus four field rows; names are in column 0 and texts in column 1.
    ASSERT_EQ(m.rowCount(), 5);
    const QStringList namen = {m.cell(0, 1), m.cell(0, 2), m.cell(0, 3), m.cell(0, 4)};
    const QStringList teksten = {m.cell(1, 1), m.cell(1, 2), m.cell(1, 3), m.cell(1, 4)};
    // A general entry of [leeg] shows as an empty name.
    EXPECT_EQ(namen, (QStringList{"functie", "", "telefoon", "mobiel"}));
    // The stored key oud has no general entry and is not shown; a stored [leeg] shows as an empty
    // text.
    EXPECT_EQ(teksten, (QStringList{"uitvoerder", "", "", "06"}));
    f->persoonlijk->setCell(1, 2, "zonder naam"); // a text needs a bookmark name
    // An emptied text is written back as [leeg], as mobiel shows below.
    f->persoonlijk->setCell(1, 4, "");
    f->opslaanClick();
    EXPECT_EQ(sectie("persoonlijke_velden"), "functie=uitvoerder\ntelefoon=[leeg]\nmobiel=[leeg]");
}

// Any edit of SpinEdit2 marks the menu height as changed, even when the final value equals the
// loaded one.
TEST_F(PersoonlijkTest, MenuHeightChangedAndBackStillAsksForARestart)
{
    schrijf(persoonlijk(), "[communicatie]\r\nreturn_emailadres=a@b.nl\r\n");
    auto f = open();
    EXPECT_FALSE(f->menu_instelling);
    f->SpinEdit2->setValue(23);
    f->SpinEdit2->setValue(22);
    f->opslaanClick();
    EXPECT_EQ(Dialogs::Script::messages(), QStringList{herstarten});
    // The restart note is informational, unlike the warning icon of the input checks.
    EXPECT_EQ(Dialogs::Script::shown()[0].icon, Dialogs::Icon::Information);
}

// Closing through the Schermsluiten1 action rejects the dialog and leaves the file byte for byte
// as it was.
TEST_F(PersoonlijkTest, CloseWritesNothing)
{
    const QByteArray inhoud = "[Lokaal]\r\ngebruiker=Piet\r\n";
    schrijf(persoonlijk(), inhoud);
    auto f = open();
    f->EditA1->setText("Klaas");
    f->Schermsluiten1->trigger();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(lees(persoonlijk()), inhoud);
}

// Choosing a folder and saving makes it the program's profile; the general file there is rewritten
// to point inside the new folder.
TEST_F(PersoonlijkTest, ChosenProfileFolderBecomesTheProgramsProfile)
{
    QTemporaryDir ander;
    QTemporaryDir profiel2;
    schrijf(profielpad(ander.path()),
            ("[adressenbestand]\r\nbestand=C:\\oud\\data\\adressen.dba\r\n"
             "[emails]\r\n0=C:\\oud\\onderleggers\\aanvraag.iml\r\n4=/elders/nota.iml\r\n"
             "[profielen]\r\ntweede=" +
             profiel2.path() + "\r\n")
                .toUtf8());
    schrijf(persoonlijk(),
            ("[communicatie]\r\nreturn_emailadres=a@b.nl\r\n[Lokaal]\r\nprofielmap=" +
             s->profielmap + "\r\n")
                .toUtf8());
    auto f = open();
    const int resultaat = alsMenu(*f, [&] {
        // Scripts the answer of the next folder chooser.
        Dialogs::Script::answerPath(ander.path());
        f->algemene_instellingenbestandzoekenClick();
        // An existing folder is shown in the normal text colour.
        EXPECT_EQ(f->EditA3->palette().color(QPalette::Text),
                  QApplication::palette().color(QPalette::WindowText));
        f->opslaanClick();
    });
    ASSERT_EQ(resultaat, QDialog::Accepted);
    EXPECT_EQ(Dialogs::Script::shown()[0].caption, "selecteer standaardprofielmap");
    // The folder chooser opens at the program folder.
    EXPECT_EQ(Dialogs::Script::shown()[0].startFolder, programmamap.path());

    const QString o = QDir(ander.path()).filePath("onderleggers/");
    // Mail template paths from elsewhere are moved to onderleggers/ of the new folder and
    // renumbered without gaps: keys 0 and 4 become 0 and 1.
    EXPECT_EQ(regels(profielpad(ander.path()), "emails"),
              "0=" + o + "aanvraag.iml\n1=" + o + "nota.iml");
    EXPECT_EQ(ProfileFile(profielpad(ander.path())).readString("adressenbestand", "bestand"),
              QDir(ander.path()).filePath("data/adressen.dba"));
    EXPECT_EQ(ProfileFile(persoonlijk()).readString("lokaal", "profielmap"), ander.path());
    EXPECT_EQ(s->profielmap, ander.path());
    EXPECT_EQ(s->algemene_instellingen, profielpad(ander.path()));
    QStringList profielen;
    // The profiles listed in the new general file fill the Selecteren1 menu.
    for (QAction* a : s->Selecteren1->actions())
        profielen << a->text();
    EXPECT_TRUE(profielen.contains("tweede"));

    // A folder that does not exist is shown in silver.
    auto g = open();
    Dialogs::Script::answerPath(ander.filePath("weg"));
    g->algemene_instellingenbestandzoekenClick();
    EXPECT_EQ(g->EditA3->palette().color(QPalette::Text), QColor(0xC0, 0xC0, 0xC0));
}

// A new profile folder is made at once, with its projecten folder, but the program switches to it
// only when the dialog is saved.
TEST_F(PersoonlijkTest, NewProfileIsTakenOnlyWhenTheScreenIsSaved)
{
    schrijf(persoonlijk(),
            ("[communicatie]\r\nreturn_emailadres=a@b.nl\r\n[Lokaal]\r\nprofielmap=" +
             s->profielmap + "\r\n")
                .toUtf8());
    const QString oud = s->profielmap;
    QTemporaryDir basis;
    for (bool opslaan : {false, true}) {
        const QString naam = opslaan ? "opgeslagen" : "geannuleerd";
        // Fills the profile creation dialog when it is shown and returns its result.
        Dialogs::Script::setFormHandler([&](QDialog* d) {
            auto* a = qobject_cast<Tf_standaardprofiel_aanmaken*>(d);
            a->Edit1->setText(naam);
            a->Edit2->setText(basis.path());
            a->Button1Click();
            return a->result();
        });
        auto f = open();
        const int resultaat = alsMenu(*f, [&] {
            f->algemene_instellingen_nieuwClick();
            EXPECT_EQ(f->EditA3->text(), basis.filePath(naam));
            // Made, but not yet in use.
            EXPECT_EQ(s->profielmap, oud);
            if (opslaan)
                f->opslaanClick();
            else
                f->SchermsluitenClick();
        });
        // The folder exists in both runs; cancelling does not remove it.
        EXPECT_TRUE(QFileInfo(basis.filePath(naam + "/projecten")).isDir());
        EXPECT_EQ(resultaat, opslaan ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(s->profielmap, opslaan ? basis.filePath(naam) : oud) << naam.toStdString();
        EXPECT_EQ(s->algemene_instellingen, profielpad(opslaan ? basis.filePath(naam) : oud));
        EXPECT_EQ(ProfileFile(persoonlijk()).readString("lokaal", "profielmap"),
                  opslaan ? basis.filePath(naam) : oud);
    }
}

// Colours are read as names in any case, as $00BBGGRR hex or as decimal, and written back as cl
// names.
TEST_F(PersoonlijkTest, FontTextsAndColourNames)
{
    schrijf(persoonlijk(), "[communicatie]\r\nreturn_emailadres=a@b.nl\r\n"
                           "[colours]\r\nselectiekleur=CLAQUA\r\naktiviteits_kleur=$0000FF00\r\n"
                           "oa_naamkleur=16711680\r\n"
                           "[fonts]\r\nselecties=Courier New,12,0,$000000FF,6,\r\n"
                           "aktiviteits_font=Verdana,groot,x,onbekend,y,\r\n"
                           "oa_naam_font=Arial,8,0,clGreen,2,\r\n");
    auto f = open();
    EXPECT_EQ(f->achtergrond(f->voorbeelden[0]), QColor(0, 255, 255));
    EXPECT_EQ(f->achtergrond(f->voorbeelden[2]), QColor(0, 255, 0));
    // 16711680 is 0xFF0000, which in blue-green-red order is pure blue.
    EXPECT_EQ(f->achtergrond(f->voorbeelden[3]), QColor(0, 0, 255)); // decimal, blue-green-red
    EXPECT_EQ(f->lettertype(f->voorbeelden[0]).get_font(), "Courier New,12,0,clRed,6,");
    // Fields that cannot be read keep the values of the font read before.
    EXPECT_EQ(f->lettertype(f->voorbeelden[2]).get_font(), "Verdana,12,0,clRed,6,");
    // The subcontractor name is always bold, 10 points.
    EXPECT_EQ(f->lettertype(f->voorbeelden[3]).get_font(), "Arial,10,0,clGreen,3,");
    // Size 8 and style 2 were stored, yet the sample shows 10 points, style 3 and bold.
    EXPECT_TRUE(f->voorbeelden[3]->font().bold());
    // Style value 6 of the selecties font shows as italic and underlined.
    EXPECT_TRUE(f->voorbeelden[0]->font().italic());
    EXPECT_TRUE(f->voorbeelden[0]->font().underline());
    f->opslaanClick();
    EXPECT_EQ(sectie("colours"),
              "selectiekleur=clAqua\naktiviteits_kleur=clLime\noa_naamkleur=clBlue");
}
