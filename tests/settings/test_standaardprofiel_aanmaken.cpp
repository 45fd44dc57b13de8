/*
 * Tests for the dialog that creates a standard profile from the current one. SetUp fills the
 * source profile with data files and a settings file whose email entries point to templates in two
 * outside folders. aanmaken types a name and a base folder and presses Button1. The tests then
 * check the created folder tree, the rewritten settings sections, and that every refusal shows one
 * error while leaving the old profile in use.
 */
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>

#include "dialogs.h"
#include "profiel_fixture.h"
#include "settings/u_standaardprofiel_aanmaken.h"

namespace {

// Lists every file and folder under map recursively, relative to map and sorted, so a whole tree
// compares as one list.
QStringList inhoud(const QString& map)
{
    QStringList uit;
    QDirIterator it(map, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        uit << QDir(map).relativeFilePath(it.next());
    uit.sort();
    return uit;
}

} // namespace

class ProfielAanmakenTest : public ProfielTest {
protected:
    // basis is where new profiles are created; elders holds templates outside any profile.
    QTemporaryDir basis;
    QTemporaryDir elders;
    QString bron;

    void SetUp() override
    {
        ProfielTest::SetUp();
        start();
        bron = s->profielmap;
        // Each data file holds its own relative path as content; extra.dba is not among the
        // expected copies.
        for (const char* f : {"data/adressen.dba", "data/aktiviteiten.wiz", "data/stabukodes.sta",
                              "data/extra.dba"})
            schrijf(QDir(bron).filePath(f), f);
        QDir().mkpath(elders.filePath("a"));
        QDir().mkpath(elders.filePath("b"));
        // Both folders hold an aanvraag.iml, with different content, to test a name clash.
        schrijf(elders.filePath("a/aanvraag.iml"), "eerste");
        schrijf(elders.filePath("b/aanvraag.iml"), "tweede");
        schrijf(elders.filePath("b/nota.iml"), "nota");
        // The settings file uses CRLF lines and includes sections that must not be carried over
        // (bedrijfsgegevens, vakantiedagen) and an old Windows data path.
        schrijf(
            QDir(bron).filePath("standaardprofiel_algemene_data.dat"),
            ("[bedrijfsgegevens]\r\nbedrijfsnaam=Bouw BV\r\n"
             "[adressenbestand]\r\nbestand=C:\\oud\\data\\adressen.dba\r\nnaam=NAAM\r\nfax=FAX\r\n"
             "[communicatie]\r\naccountnaam=smtp.bouw.nl\r\nemails_rechtstreeks=1\r\n"
             "[emails]\r\n0=" +
             elders.filePath("a/aanvraag.iml") + "\r\n1=" + elders.filePath("b/aanvraag.iml") +
             "\r\n2=" + elders.filePath("b/nota.iml") +
             "\r\n[extra_velden]\r\nwerk=[leeg]\r\n[persoonlijke_velden]\r\n1=functie\r\n"
             "[algemeen]\r\ndatuminstelling=01,jan,2025,/|\r\n"
             "[teklijst]\r\nomschrijving_ev=lijst: \r\n"
             "[profielen]\r\nkantoor=/p/"
             "kantoor\r\n[vakantiedagen]\r\n0=x~01-01-2025~02-01-2025~2025\r\n")
                .toUtf8());
    }

    // The dialog as the user fills it; returns its result.
    int aanmaken(Tf_standaardprofiel_aanmaken& d, const QString& naam, const QString& basismap)
    {
        d.Edit1->setText(naam);
        d.Edit2->setText(basismap);
        d.Button1Click();
        return d.result();
    }
};

TEST_F(ProfielAanmakenTest, CopiesTheChosenFilesAndEntries)
{
    Tf_standaardprofiel_aanmaken d;
    // The ':' and '?' in the name are removed, so the folder is named kantoor.
    ASSERT_EQ(aanmaken(d, "kan:toor?", basis.path()), QDialog::Accepted);
    const QString nieuw = basis.filePath("kantoor");
    EXPECT_EQ(d.profielmap, nieuw);
    // Taking the profile into use is the opener's work.
    EXPECT_EQ(s->profielmap, bron);
    // extra.dba is left out, and projecten is created empty.
    EXPECT_EQ(inhoud(nieuw), (QStringList{"data", "data/adressen.dba", "data/aktiviteiten.wiz",
                                          "data/stabukodes.sta", "onderleggers",
                                          "onderleggers/aanvraag.iml", "onderleggers/nota.iml",
                                          "projecten", "standaardprofiel_algemene_data.dat"}));
    // Same file name from two folders: one file (the later copy), both entries point to it.
    EXPECT_EQ(lees(QDir(nieuw).filePath("onderleggers/aanvraag.iml")), "tweede");

    const QString a = QDir(nieuw).filePath("standaardprofiel_algemene_data.dat");
    const QString o = QDir(nieuw).filePath("onderleggers/");
    // All three entries are expected to point into the new profile's onderleggers folder.
    EXPECT_EQ(regels(a, "emails"),
              "0=" + o + "aanvraag.iml\n1=" + o + "aanvraag.iml\n2=" + o + "nota.iml");
    // adressenbestand is written with its full key list: keys missing from the source are empty,
    // and bestand points to the new data folder.
    EXPECT_EQ(regels(a, "adressenbestand"),
              "bestand=" + QDir(nieuw).filePath("data/adressen.dba") +
                  "\nkeyveld=\nnaam=NAAM\nadres=\npostcode=\nplaats=\ntelefoon=\nfax=FAX\nemail=\n"
                  "contact=\nstabukodes=\naktiviteiten=");
    // emails_handmatig=1 and an empty return_emailadres are written even though the source has
    // neither.
    EXPECT_EQ(
        regels(a, "communicatie"),
        "accountnaam=smtp.bouw.nl\nreturn_emailadres=\nemails_handmatig=1\nemails_rechtstreeks=1");
    EXPECT_EQ(regels(a, "extra_velden"), "werk=[leeg]");
    EXPECT_EQ(regels(a, "persoonlijke_velden"), "1=functie");
    EXPECT_EQ(regels(a, "algemeen"), "datuminstelling=01,jan,2025,/|");
    // The trailing space of "lijst: " is trimmed and omschrijving_mv is added empty.
    EXPECT_EQ(regels(a, "teklijst"), "omschrijving_ev=lijst:\nomschrijving_mv=");
    // verbindingswoorden is absent from the source but written with empty keys.
    EXPECT_EQ(regels(a, "verbindingswoorden"), "eerst=\nlaatst=");
    EXPECT_EQ(regels(a, "profielen"), "kantoor=/p/kantoor");
    // Company data and holidays stay with the old profile.
    EXPECT_FALSE(ProfileFile(a).sectionExists("bedrijfsgegevens"));
    EXPECT_FALSE(ProfileFile(a).sectionExists("vakantiedagen"));
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty()); // no postcode file: skipped silently
}

TEST_F(ProfielAanmakenTest, NothingCheckedGivesFourEmptyFolders)
{
    Tf_standaardprofiel_aanmaken d;
    // Unchecks every checkbox in the dialog, whatever its name.
    for (QCheckBox* c : d.findChildren<QCheckBox*>())
        c->setChecked(false);
    ASSERT_EQ(aanmaken(d, "leeg", basis.path()), QDialog::Accepted);
    // Only the bare folders are expected, with no data files, templates or settings file.
    EXPECT_EQ(inhoud(basis.filePath("leeg")), (QStringList{"data", "onderleggers", "projecten"}));
}

TEST_F(ProfielAanmakenTest, RefusalsAndFailuresLeaveTheOldProfile)
{
    // "bestaat" is an existing folder and "bestand" is a plain file used as the base folder.
    QDir().mkpath(basis.filePath("bestaat"));
    schrijf(basis.filePath("bestand"), "geen map");
    // Each case gives the typed name, the base folder and the one expected error; the first name
    // is only spaces.
    const struct {
        const char* naam;
        QString basismap;
        QString melding;
    } gevallen[] = {
        {"  ", basis.path(), "U dient een naam voor het nieuwe profiel op te geven"},
        {"nieuw", "",
         "U dient een basismap op te geven, waarin het profiel aangemaakt moet worden"},
        {"bestaat", basis.path(),
         "De map " + basis.filePath("bestaat") + " bestaat al en kan dus niet aangemaakt worden"},
        // The base "folder" is a file: the folders cannot be made.
        {"nieuw", basis.filePath("bestand"),
         "De map " + basis.filePath("bestand/nieuw") + " kon niet aangemaakt worden"},
    };
    for (const auto& g : gevallen) {
        // Resetting makes shown() hold only the current case's dialog.
        Dialogs::Script::reset();
        Tf_standaardprofiel_aanmaken d;
        EXPECT_NE(aanmaken(d, g.naam, g.basismap), QDialog::Accepted) << g.naam;
        ASSERT_EQ(Dialogs::Script::shown().size(), 1) << g.naam;
        EXPECT_EQ(Dialogs::Script::shown()[0].text, g.melding);
        EXPECT_EQ(Dialogs::Script::shown()[0].caption, "Foutmelding");
        EXPECT_TRUE(d.profielmap.isEmpty());
        EXPECT_EQ(s->profielmap, bron);
    }
    // No case left a folder behind in basis.
    EXPECT_EQ(inhoud(basis.path()), (QStringList{"bestaat", "bestand"}));
}

TEST_F(ProfielAanmakenTest, BaseFolderIsBrowsedFromTheProjectsFolder)
{
    Tf_standaardprofiel_aanmaken d;
    Dialogs::Script::answerPath(basis.path());
    // The answered path is expected in Edit2, and the browse dialog is expected to start in the
    // fixture's projecten folder.
    d.basismap_bepalen_buttonClick();
    EXPECT_EQ(d.Edit2->text(), basis.path());
    ASSERT_EQ(Dialogs::Script::shown().size(), 1);
    EXPECT_EQ(Dialogs::Script::shown()[0].caption, "bepaal basismap profiel");
    EXPECT_EQ(Dialogs::Script::shown()[0].startFolder, pad("projecten"));
    // Button2Click closes the dialog as Rejected.
    d.Button2Click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}
