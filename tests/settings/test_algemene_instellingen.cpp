/*
 * Tests the general settings dialog: the defaults it writes, how its fields round-trip through the
 * profile file, fallbacks for unreadable values, the date format, cancelling, input filters, tab
 * visibility, the buttons that make data files, and the per-tab parts supplied from outside. Each
 * test calls start() for a main window in a fresh program folder, then open() builds the dialog
 * and runs FormActivate, which loads the profile. Button1Click checks and saves, returning whether
 * it succeeded; Button2Click rejects. Dialogs::Script answers questions in advance and records
 * what was shown. DelenTest swaps three tabs' parts for a recording Proefdeel to observe the order
 * of their calls.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "instellingen_fixture.h"
#include "localdatabase.h"
#include "profilefile.h"
#include "settings/databestanden.h"
#include "settings/datuminstelling.h"
#include "settings/radiogroup.h"
#include "settings/u_algemene_instellingen.h"

using Dialogs::Answer;
using Dialogs::Script;
using Scherm = Tf_algemene_instellingen;

class AlgemeneInstellingenTest : public InstellingenTest {
protected:
    std::unique_ptr<Scherm> scherm;

    void TearDown() override
    {
        // The dialog is released before the base fixture's TearDown runs.
        scherm.reset();
        InstellingenTest::TearDown();
    }
    Scherm& open()
    {
        // Assigning here destroys any earlier dialog, so calling open() again after a save
        // rebuilds the dialog and reloads it from the file.
        scherm = std::make_unique<Scherm>(s.get());
        scherm->FormActivate();
        return *scherm;
    }
    template <typename T> T* control(const char* naam)
    {
        T* c = scherm->findChild<T*>(naam);
        // A missing name is reported with that name as the failure message, and nullptr is
        // returned to the caller.
        EXPECT_NE(c, nullptr) << naam;
        return c;
    }
    // A new ProfileFile is made on each call, so reads see what the dialog last wrote.
    ProfileFile ini() { return ProfileFile(s->algemene_instellingen); }
};

TEST_F(AlgemeneInstellingenTest, SaveOfAnEmptyProfileWritesEveryDefault)
{
    start();
    Scherm& f = open();
    ASSERT_TRUE(f.Button1Click());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    struct Entry {
        const char* sectie;
        const char* sleutel;
        const char* waarde;
    };
    // The default date format carries the year of the fixed today, 2031.
    const Entry verwacht[] = {
        {"bedrijfsgegevens", "adres", ""},
        {"bedrijfsgegevens", "postcode", ""},
        {"bedrijfsgegevens", "plaats", ""},
        {"bedrijfsgegevens", "telefoon", ""},
        {"bedrijfsgegevens", "email", ""},
        {"bedrijfsgegevens", "kvk", ""},
        {"bedrijfsgegevens", "bedrijfsnaam", ""},
        {"bijlagenselectiescherm", "documententabs", "0"},
        {"documentenbeheerscherm", "aktiviteitenweergave", "0"},
        {"emailfonts", "name", "Arial"},
        {"emailfonts", "size", "11"},
        {"algemeen", "datuminstelling", "1,januari,2031,-|"},
        {"algemeen", "bgrkolom", "0"},
        {"teklijst", "omschrijving_ev", "tekeningenlijst:"},
        {"teklijst", "omschrijving_mv", "tekeningenlijsten:"},
        {"verbindingswoorden", "eerst", "X, het X"},
        {"verbindingswoorden", "laatst", "X en het X"},
        {"word", "linker_marge", "25"},
        {"word", "rechter_marge", "25"},
        {"aktiviteittabsfont", "vouwlijn", "72"},
        {"aktiviteittabsfont", "name", "Arial"},
        {"aktiviteittabsfont", "size", "10"},
        {"aktiviteittabsfont", "vet", "0"},
        {"aktiviteittabsfont", "italic", "0"},
        {"aktiviteittabsfont", "onderstreept", "0"},
        {"aktiviteittabsfont", "uitlijning", "1"},
        {"morvane", "email", ""},
        {"morvane", "wachtwoord", ""},
        {"pellasto", "email", ""},
        {"pellasto", "wachtwoord", ""},
    };
    ProfileFile p = ini();
    for (const Entry& e : verwacht) {
        EXPECT_TRUE(p.valueExists(e.sectie, e.sleutel)) << e.sectie << "/" << e.sleutel;
        EXPECT_EQ(p.readString(e.sectie, e.sleutel, "?"), e.waarde) << e.sectie << "/" << e.sleutel;
    }
    // The drawing-list wording keeps its trailing space in the file.
    EXPECT_TRUE(lees(s->algemene_instellingen).contains("omschrijving_ev=tekeningenlijst: \r\n"));
}

TEST_F(AlgemeneInstellingenTest, EntriesRoundTripThroughTheProfileFile)
{
    start();
    struct Veld {
        const char* naam;
        const char* sectie;
        const char* sleutel;
        const char* invoer;
        const char* opgeslagen;
    };
    // The connecting words are stored with an X on each side. " tot en met " is saved as "X tot en
    // met X", and the reload check below expects the original " tot en met " back. The credential
    // rows show that quotes, '#', '=' and ';' survive the file.
    const Veld velden[] = {
        {"Editbe2", "bedrijfsgegevens", "adres", "Dorpsstraat 1", "Dorpsstraat 1"},
        {"Editbe3", "bedrijfsgegevens", "postcode", "1234AB", "1234AB"},
        {"Editbe4", "bedrijfsgegevens", "plaats", "Zwolle", "Zwolle"},
        {"Editbe5", "bedrijfsgegevens", "telefoon", "038-1234567", "038-1234567"},
        {"Editbe6", "bedrijfsgegevens", "email", "info@bouw.nl", "info@bouw.nl"},
        {"Editbe7", "bedrijfsgegevens", "kvk", "05012345", "05012345"},
        {"bedrijfsnaam", "bedrijfsgegevens", "bedrijfsnaam", "Bouw & Zn = BV", "Bouw & Zn = BV"},
        {"Edite1", "teklijst", "omschrijving_ev", "tekening:", "tekening:"},
        {"Edite2", "teklijst", "omschrijving_mv", "tekeningen:", "tekeningen:"},
        {"Edite3", "verbindingswoorden", "eerst", " tot en met ", "X tot en met X"},
        {"Edite4", "verbindingswoorden", "laatst", " en ", "X en X"},
        {"Edit5", "word", "linker_marge", "30", "30"},
        {"Edit7", "word", "rechter_marge", "15", "15"},
        {"morvane_email_edit", "morvane", "email", "a@b.nl", "a@b.nl"},
        {"morvane_wachtwoord_edit", "morvane", "wachtwoord", "ge\"heim#@", "ge\"heim#@"},
        {"pellasto_email_edit", "pellasto", "email", "c@d.nl", "c@d.nl"},
        {"pellasto_wachtwoord_edit", "pellasto", "wachtwoord", "p=w;1", "p=w;1"},
    };
    open();
    for (const Veld& v : velden)
        control<QLineEdit>(v.naam)->setText(v.invoer);
    scherm->RadioGroupb1->setItemIndex(1);
    scherm->RadioGroupd1->setItemIndex(1);
    scherm->RadioGroup8->setItemIndex(1);
    scherm->RadioGroup4->setItemIndex(2);
    scherm->UpDown1->setValue(14);
    scherm->SpinEdit1->setValue(12);
    scherm->SpinEdit2->setValue(300);
    scherm->CheckBox5->setChecked(true);
    scherm->CheckBox7->setChecked(true);
    scherm->cdag->setCurrentText("01");
    scherm->cmaand->setCurrentText("jan");
    scherm->cjaar->setCurrentText("31");
    scherm->scheiding->setText(" / ");
    const QString lettertype = scherm->FontName->itemText(1);
    scherm->FontName->setCurrentIndex(1);
    ASSERT_TRUE(scherm->Button1Click());

    ProfileFile p = ini();
    for (const Veld& v : velden)
        EXPECT_EQ(p.readString(v.sectie, v.sleutel), v.opgeslagen) << v.naam;
    // Here is how the controls set above map to these values. RadioGroupb1, RadioGroupd1 and
    // RadioGroup8 give 1 each, and RadioGroup4 gives 2. UpDown1 gives 14 and SpinEdit1 gives 12.
    // SpinEdit2 gives 300. CheckBox5 and CheckBox7 give 1, and the untouched CheckBox6 gives 0.
    const QStringList getallen = {p.readString("bijlagenselectiescherm", "documententabs"),
                                  p.readString("documentenbeheerscherm", "aktiviteitenweergave"),
                                  p.readString("algemeen", "bgrkolom"),
                                  p.readString("aktiviteittabsfont", "uitlijning"),
                                  p.readString("emailfonts", "size"),
                                  p.readString("aktiviteittabsfont", "size"),
                                  p.readString("aktiviteittabsfont", "vouwlijn"),
                                  p.readString("aktiviteittabsfont", "vet"),
                                  p.readString("aktiviteittabsfont", "italic"),
                                  p.readString("aktiviteittabsfont", "onderstreept")};
    EXPECT_EQ(getallen, QStringList({"1", "1", "1", "2", "14", "12", "300", "1", "0", "1"}));
    // The day, month and year choices and the separator are joined by commas, and the separator
    // keeps its spaces.
    EXPECT_EQ(p.readString("algemeen", "datuminstelling"), "01,jan,31, / |");
    EXPECT_EQ(p.readString("emailfonts", "name"), lettertype);

    scherm.reset();
    open();
    for (const Veld& v : velden)
        EXPECT_EQ(control<QLineEdit>(v.naam)->text(), v.invoer) << v.naam;
    EXPECT_EQ(scherm->RadioGroupb1->itemIndex(), 1);
    EXPECT_EQ(scherm->RadioGroup4->itemIndex(), 2);
    EXPECT_EQ(scherm->fsize->text(), "14");
    EXPECT_EQ(scherm->FontName->currentText(), lettertype);
    // The font combo shows the chosen email size, so its own font follows UpDown1's 14.
    EXPECT_EQ(scherm->FontName->font().pointSize(), 14);
    EXPECT_EQ(scherm->SpinEdit2->value(), 300);
    EXPECT_TRUE(scherm->CheckBox7->isChecked());
    EXPECT_FALSE(scherm->CheckBox6->isChecked());
    EXPECT_EQ(scherm->resultaat->text(), "01 / jan / 31");
}

TEST_F(AlgemeneInstellingenTest, UnreadableValuesFallBackToTheirDefaults)
{
    start();
    ProfileFile p = ini();
    p.writeString("aktiviteittabsfont", "uitlijning", "7");
    p.writeString("aktiviteittabsfont", "size", "groot");
    p.writeString("emailfonts", "name", "Geen Bestaand Lettertype");
    p.writeString("algemeen", "datuminstelling", "2,feb,123,-|");
    p.writeString("verbindingswoorden", "eerst", "   ");
    open();
    // The out-of-range alignment 7 falls back to index 1, the size "groot" falls back to 10, and
    // the unknown font falls back to Arial.
    EXPECT_EQ(scherm->RadioGroup4->itemIndex(), 1);
    EXPECT_EQ(scherm->SpinEdit1->value(), 10);
    EXPECT_EQ(scherm->FontName->currentText(), "Arial");
    // The blank connecting word takes the default "X, het X" with its X's removed.
    EXPECT_EQ(scherm->Edite3->text(), ", het ");
    // Parts the combos do not offer stay unselected; an empty day saves the fixed default.
    EXPECT_EQ(scherm->cdag->currentIndex(), -1);
    EXPECT_EQ(scherm->cmaand->currentIndex(), -1);
    EXPECT_EQ(scherm->cjaar->currentIndex(), -1);
    ASSERT_TRUE(scherm->Button1Click());
    // This fallback year is 2001, unlike the year of today (2031) that an untouched profile gets
    // on first save.
    EXPECT_EQ(ini().readString("algemeen", "datuminstelling"), "1,januari,2001,-|");
}

TEST_F(AlgemeneInstellingenTest, DateFormatOfDocuments)
{
    struct Geval {
        const char* opgeslagen;
        QDate datum;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {"01,jan,25,/|", QDate(2031, 1, 1), "01/jan/31"},
        {"1,januari,2031,-|", QDate(2031, 1, 1), "1-januari-2031"},
        {"01,01,2031,.|", QDate(2031, 3, 5), "05.03.2031"},
        {"1,1,31, |", QDate(2009, 9, 9), "9 9 09"},
        {"01,1,2031,-|", QDate(2031, 12, 25), "25-12-2031"},
        {"1,jan,2031,-|", QDate(2031, 9, 30), "30-sept-2031"},
        {"1,jan,2031,-|", QDate(2031, 2, 3), "3-febr-2031"},
        {"1,feb,2031,-|", QDate(2031, 2, 3), "3--2031"},
        {"1,jan,2031,, |", QDate(2031, 6, 1), "1, juni, 2031"},
        {"", QDate(2031, 8, 4), "4-augustus-2031"},
    };
    for (const Geval& g : gevallen) {
        // The second argument is the current year; it is used where the stored year is in
        // two-digit form.
        const Datuminstelling d = Datuminstelling::uitTekst(g.opgeslagen, 2031);
        // The cases show what each part of the format does. "01" pads the day and "1" does not.
        // "jan" gives an abbreviated month such as "sept" or "febr", while "januari" gives the
        // full name and "01" or "1" give a number. "25" or "31" give a two-digit year. "1,feb"
        // gives an empty month, and empty text gives the full-name default.
        EXPECT_EQ(d.formatteer(g.datum), g.tekst) << g.opgeslagen;
        // Empty input has no stored text to reproduce. Every other case must round-trip unchanged,
        // including the stored "25".
        if (*g.opgeslagen) {
            EXPECT_EQ(d.naarTekst(), g.opgeslagen);
        }
    }

    start();
    ini().writeString("algemeen", "datuminstelling", "01,jan,25,/|");
    open();
    // For a two-digit year the combo shows the current year in two digits, not the stored "25".
    EXPECT_EQ(scherm->cjaar->currentText(), "31");
    EXPECT_EQ(scherm->resultaat->text(), "01/jan/31");
    scherm->cmaand->setCurrentText("januari");
    EXPECT_EQ(scherm->resultaat->text(), "01/januari/31");
    scherm->scheiding->setText(".");
    EXPECT_EQ(scherm->resultaat->text(), "01.januari.31");
}

TEST_F(AlgemeneInstellingenTest, CloseWithoutSavingLeavesTheFileAsItWas)
{
    start();
    ini().writeString("bedrijfsgegevens", "bedrijfsnaam", "Oud BV");
    // A snapshot of the raw bytes shows that cancelling writes nothing at all, not just the same
    // values.
    const QByteArray voor = lees(s->algemene_instellingen);
    open();
    EXPECT_EQ(scherm->bedrijfsnaam->text(), "Oud BV");
    scherm->bedrijfsnaam->setText("Nieuw BV");
    scherm->Edite4->setText(" of ");
    scherm->Button2Click();
    EXPECT_EQ(scherm->result(), QDialog::Rejected);
    EXPECT_EQ(lees(s->algemene_instellingen), voor);
}

TEST_F(AlgemeneInstellingenTest, InputFiltersOfPostcodeAndMargins)
{
    start();
    open();
    // The company tab is never enabled for the user; here it is, to type into it.
    scherm->PageControl1->setTabEnabled(
        scherm->PageControl1->indexOf(control<QWidget>("bedrijfsgegevens_tab")), true);
    struct Geval {
        const char* veld;
        const char* getypt;
        const char* resultaat;
    };
    // The postcode accepts four digits followed by two capital letters. So "12a34ab" loses the
    // lowercase letters and becomes "1234", "AB1234" loses its leading letters, and a fifth digit
    // or third letter is dropped. The margin field keeps only digits, so "2x5,5" becomes "255".
    const Geval gevallen[] = {
        {"Editbe3", "1234AB", "1234AB"},  {"Editbe3", "12a34ab", "1234"},
        {"Editbe3", "1234ABC", "1234AB"}, {"Editbe3", "AB1234", "1234"},
        {"Editbe3", "12345", "1234"},     {"Edit5", "2x5,5", "255"},
    };
    for (const Geval& g : gevallen) {
        QLineEdit* e = control<QLineEdit>(g.veld);
        e->clear();
        QTest::keyClicks(e, g.getypt);
        EXPECT_EQ(e->text(), g.resultaat) << g.veld << " " << g.getypt;
    }
    // Paths are never typed.
    EXPECT_TRUE(scherm->editd7->isReadOnly());
    EXPECT_TRUE(scherm->bouwtypes_pad->isReadOnly());
    EXPECT_EQ(scherm->morvane_wachtwoord_edit->echoMode(), QLineEdit::Password);
}

TEST_F(AlgemeneInstellingenTest, TabsShownInTheirOrder)
{
    start();
    open();
    QStringList zichtbaar;
    QTabWidget* tabs = scherm->PageControl1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            zichtbaar.append(tabs->tabText(i));
    // Fourteen tabs exist, but only these five are shown, in this order, and the dialog opens on
    // the standard emails tab.
    EXPECT_EQ(tabs->count(), 14);
    EXPECT_EQ(zichtbaar, QStringList({"standaard e-mails", "bladwijzers", "diversen", "planningen",
                                      "account instellingen"}));
    EXPECT_EQ(tabs->currentWidget(), scherm->pagina(Scherm::Tabblad::StandaardEmails));
    EXPECT_FALSE(tabs->isTabEnabled(tabs->indexOf(control<QWidget>("dataopslag_tab"))));
}

// --- data files ----------------------------------------------------------------------------

class DataopslagTest : public AlgemeneInstellingenTest {
protected:
    // A change of the user's own: a table in a database, a heading in the auto-headings file.
    void wijzig(const QString& pad)
    {
        // The headings file is text, so a line is appended to it. Every other file is an SQLite
        // database and gets an extra table, so either change shows up in a byte comparison.
        if (pad.endsWith(".wiz")) {
            schrijf(pad, lees(pad) + "kop 1\r\n");
            return;
        }
        // The temporary Sqlite opens its own uniquely named connection, runs the statement and
        // removes the connection again.
        Sqlite(pad).rijen("create table eigen (x)");
    }
    QColor labelkleur(const char* naam)
    {
        return control<QLabel>(naam)->palette().color(QPalette::WindowText);
    }
};

TEST_F(DataopslagTest, CreatorsAskBeforeReplacingAndNoKeepsTheFile)
{
    start();
    struct Maker {
        bool (Scherm::*klik)();
        const char* bestand;
        const char* vraag;
    };
    const Maker makers[] = {
        {&Scherm::SpeedButton24Click, "projectenbestand.dba",
         "er is al een projectenbestand aanwezig\n\rmoet dit vervangen worden?"},
        {&Scherm::SpeedButton13Click, "standaard_vragen.dba",
         "er is al een vragenbestand aanwezig\n\rmoet dit vervangen worden?"},
        {&Scherm::SpeedButton71Click, "bouwtypes.dba",
         "het bouwtypesbestand bestaat al\n\rmoet het vervangen worden?"},
        {&Scherm::SpeedButton23Click, "prijzenbestand.dba",
         "er is al een prijzenbestand aanwezig\n\rmoet dit vervangen worden?"},
        {&Scherm::personeelsbestand_nieuw_knopClick, "personeelsbestand.db",
         "het personeelsbestand bestaat al\n\rmoet het vervangen worden?"},
        {&Scherm::SpeedButton18Click, "autokoppen.wiz",
         "Er is al een autokoppenbestand gekoppeld\rmoet dit vervangen worden?"},
    };
    Scherm& f = open();
    for (const Maker& m : makers) {
        SCOPED_TRACE(m.bestand);
        // Resetting here makes shown() count only the questions for this file.
        Script::reset();
        // Missing: made without a question, and the shared connection is left on no file.
        ASSERT_TRUE((f.*m.klik)());
        EXPECT_TRUE(Script::shown().isEmpty());
        EXPECT_FALSE(s->ACRDatabase1->isOpen());
        // The made file is changed so that a kept file and a replaced one can be told apart by
        // their bytes.
        wijzig(data(m.bestand));
        const QByteArray gewijzigd = lees(data(m.bestand));

        Script::answer(Answer::No);
        // Answering No makes the button return false after exactly one question and leaves the
        // changed file untouched.
        EXPECT_FALSE((f.*m.klik)());
        ASSERT_EQ(Script::shown().size(), 1);
        EXPECT_EQ(Script::shown().first().text, m.vraag);
        EXPECT_EQ(Script::shown().first().caption, "Vraag");
        EXPECT_EQ(lees(data(m.bestand)), gewijzigd);

        Script::answer(Answer::Yes);
        EXPECT_TRUE((f.*m.klik)());
        EXPECT_NE(lees(data(m.bestand)), gewijzigd);
    }
    // Re-made building types: the standard six again, the user's own type gone.
    EXPECT_EQ(Sqlite(data("bouwtypes.dba")).rijen("select standaard, bouwtype from bouwtypes"),
              QStringList({"1|nieuwbouw", "0|verbouw", "0|restauratie", "0|woningbouw",
                           "0|industriebouw", "0|hallenbouw"}));
    EXPECT_EQ(Sqlite(data("projectenbestand.dba")).tabellen().size(), 7);
    EXPECT_EQ(lees(data("autokoppen.wiz")), "autokoppenbestand\r\n");
}

TEST_F(DataopslagTest, MissingFilesAreGreyedUntilMade)
{
    start();
    Scherm& f = open();
    const QColor zilver(192, 192, 192);
    // The paths are shown even while the files are missing; only their labels and controls are
    // greyed.
    EXPECT_EQ(f.bouwtypes_pad->text(), QDir::toNativeSeparators(data("bouwtypes.dba")));
    EXPECT_EQ(f.vragenbestand_pad->text(), QDir::toNativeSeparators(data("standaard_vragen.dba")));
    EXPECT_EQ(labelkleur("bouwtypes_label"), zilver);
    EXPECT_FALSE(f.bouwtypes_pad->isEnabled());
    EXPECT_FALSE(f.SpeedButton19->isEnabled());
    EXPECT_EQ(labelkleur("autokoppen_label"), zilver);
    EXPECT_FALSE(f.editd7->isEnabled());

    // Making the building-types file turns both of its labels black and enables its path and
    // SpeedButton19.
    ASSERT_TRUE(f.SpeedButton71Click());
    EXPECT_EQ(labelkleur("bouwtypes_label"), QColor(Qt::black));
    EXPECT_EQ(labelkleur("bouwtypesbestand_label"), QColor(Qt::black));
    EXPECT_TRUE(f.bouwtypes_pad->isEnabled());
    EXPECT_TRUE(f.SpeedButton19->isEnabled());
    // Other rows stay as they were.
    EXPECT_EQ(labelkleur("vragenbestand_label"), zilver);
    EXPECT_EQ(labelkleur("personeelsbestand_label"), zilver);

    // The headings path is filled in only once its file exists.
    ASSERT_TRUE(f.SpeedButton18Click());
    EXPECT_EQ(f.editd7->text(), QDir::toNativeSeparators(data("autokoppen.wiz")));
    EXPECT_TRUE(f.editd7->isEnabled());
    EXPECT_EQ(labelkleur("autokoppen_label"), QColor(Qt::black));
}

TEST_F(DataopslagTest, FailuresAreToldAndChangeNothing)
{
    start();
    Scherm& f = open();
    // With the data folder gone, each maker fails to create its file.
    ASSERT_TRUE(QDir(data("")).removeRecursively());
    EXPECT_FALSE(f.SpeedButton18Click());
    // The headings file failure shows a message with the caption "informatie" and leaves the path
    // empty.
    EXPECT_EQ(Script::messages(), QStringList{"Pellasto kon het bestand niet aanmaken"});
    EXPECT_EQ(Script::shown().first().caption, "informatie");
    EXPECT_TRUE(f.editd7->text().isEmpty());

    Script::reset();
    EXPECT_FALSE(f.SpeedButton23Click());
    ASSERT_EQ(Script::shown().size(), 1);
    EXPECT_EQ(Script::shown().first().caption, "Foutmelding");
    EXPECT_TRUE(
        Script::messages().first().startsWith("Pellasto kon het prijzenbestand niet aanmaken"));
    // The price database failure shows a message captioned "Foutmelding", and its row stays grey.
    EXPECT_EQ(labelkleur("prijzenbestand_label"), QColor(192, 192, 192));
}

// --- parts supplied by other modules -------------------------------------------------------

namespace {

// The log shared by every Proefdeel. When weigeren is true, each controleren call refuses.
struct Verslag {
    QStringList stappen;
    bool weigeren = false;
};

class Proefdeel : public AlgemeneInstellingenDeel {
public:
    Proefdeel(QString naam, Verslag& verslag, QWidget* pagina)
        : m_naam(std::move(naam)), m_verslag(verslag), m_pagina(pagina)
    {
    }
    void laden(ProfileFile& ini) override
    {
        // Each part logs the value stored under its own name in section "proef", which is empty
        // when there is none.
        m_verslag.stappen.append(m_naam + ":laden:" + ini.readString("proef", m_naam));
    }
    void geladen() override { m_verslag.stappen.append(m_naam + ":geladen"); }
    bool controleren() override
    {
        m_verslag.stappen.append(m_naam + ":controleren");
        return !m_verslag.weigeren;
    }
    bool opslaan(ProfileFile& ini) override
    {
        m_verslag.stappen.append(m_naam + ":opslaan");
        // Saving writes the object name of the page the part was built for, or "?" when it got no
        // page.
        return ini.writeString("proef", m_naam, m_pagina ? m_pagina->objectName() : "?");
    }

private:
    QString m_naam;
    Verslag& m_verslag;
    QWidget* m_pagina;
};

} // namespace

class DelenTest : public AlgemeneInstellingenTest {
protected:
    Verslag verslag;
    void SetUp() override
    {
        AlgemeneInstellingenTest::SetUp();
        const std::pair<Scherm::Tabblad, const char*> delen[] = {
            {Scherm::Tabblad::StandaardEmails, "emails"},
            {Scherm::Tabblad::Bladwijzers, "bladwijzers"},
            {Scherm::Tabblad::Planningen, "planningen"}};
        // The makers are registered before the dialog is built. The lambda captures this and a
        // copy of the name, so each part logs to this test's verslag.
        for (const auto& [tabblad, naam] : delen)
            Scherm::setDeelMaker(tabblad, [this, naam = QString(naam)](Scherm&, QWidget* pagina) {
                return std::make_unique<Proefdeel>(naam, verslag, pagina);
            });
    }
    void TearDown() override
    {
        AlgemeneInstellingenTest::TearDown();
        // The makers are set through a static call, so they are cleared here to keep them from
        // carrying into later tests.
        for (auto t : {Scherm::Tabblad::StandaardEmails, Scherm::Tabblad::Bladwijzers,
                       Scherm::Tabblad::Planningen})
            Scherm::setDeelMaker(t, {});
    }
};

TEST_F(DelenTest, PartsLoadAndSaveInTheScreensOrder)
{
    start();
    ini().writeString("proef", "bladwijzers", "b1");
    open();
    // Every part loads in tab order before any part gets geladen, and on save every part checks
    // before any part saves.
    EXPECT_EQ(verslag.stappen, QStringList({"emails:laden:", "bladwijzers:laden:b1",
                                            "planningen:laden:", "emails:geladen",
                                            "bladwijzers:geladen", "planningen:geladen"}));
    verslag.stappen.clear();
    ASSERT_TRUE(scherm->Button1Click());
    EXPECT_EQ(verslag.stappen, QStringList({"emails:controleren", "bladwijzers:controleren",
                                            "planningen:controleren", "emails:opslaan",
                                            "bladwijzers:opslaan", "planningen:opslaan"}));
    // The planning part was built with the page named "planningen_tab".
    EXPECT_EQ(ini().readString("proef", "planningen"), "planningen_tab");
    // The mail sections come before the date format, the holidays after it.
    const QStringList secties = ini().readSectionNames();
    EXPECT_LT(secties.indexOf("emailfonts"), secties.indexOf("algemeen"));
}

TEST_F(DelenTest, RefusedCheckStopsTheSaveButNotTheHiddenOne)
{
    start();
    open();
    verslag.weigeren = true;
    EXPECT_FALSE(scherm->Button1Click());
    // A refused check stops the save before the file is even created.
    EXPECT_FALSE(QFileInfo::exists(s->algemene_instellingen));
    EXPECT_NE(scherm->result(), QDialog::Accepted);

    verslag.stappen.clear();
    // With Tag set to 1, the save succeeds even though weigeren is still true, and the bookmarks
    // part is never asked to check.
    scherm->Tag = 1;
    ASSERT_TRUE(scherm->Button1Click());
    EXPECT_FALSE(verslag.stappen.contains("bladwijzers:controleren"));
    EXPECT_TRUE(ini().valueExists("algemeen", "datuminstelling"));
}
