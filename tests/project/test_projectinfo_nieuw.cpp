/*
 * Exercises the project-information screen in new-project mode. The tests cover default filling on
 * activation and deriving the folder and database paths from the project name. They also cover the
 * full input check with its messages, replacing an existing folder only after a Yes, writing the
 * first projectinfo record, copying mail templates, and talking to the central server for
 * contractor numbers and project registration. Dialogs are scripted through Dialogs::Script, so a
 * test sets an answer or resets the recorded messages before the call it checks. Server cases skip
 * without a configured central host, except the unreachable-server case, which points the
 * connection at a local port.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>

#include "advstringgrid.h"
#include "dialogs.h"
#include "localquery.h"
#include "main/u_aboutbox.h"
#include "nieuw_project_fixture.h"

// The settings are written to the personal profile before nieuwProjectModus so the first
// FormActivate reads them. The second activation then shows that defaults are not filled again
// over what the user changed.
TEST_F(NieuwProjectTest, DefaultsAreFilledOnceNotAtEveryActivation)
{
    ASSERT_TRUE(ProfileFile(f_s->persoonlijke_instellingen)
                    .writeString("Lokaal", "gebruiker", "Piet Calc"));
    ASSERT_TRUE(ProfileFile(f_s->persoonlijke_instellingen).writeString("Lokaal", "paraaf", "PC"));
    ASSERT_TRUE(
        ProfileFile(f_s->persoonlijke_instellingen).writeString("Lokaal", "opslagtermijn", "56"));
    // Declares one extra bookmark name in the general settings; it must appear as the name (column
    // 0) of the first data row of the extra grid.
    algemeen("extra_velden", "kavel", "[leeg]");

    pi->nieuwProjectModus();
    pi->FormActivate();
    EXPECT_EQ(pi->Tag, 0);
    // The base folder defaults to the profile's projecten folder with a trailing slash, so the
    // project folder name can be appended directly.
    EXPECT_EQ(pi->Edit11->text(), QDir(profielmap()).filePath("projecten") + "/");
    EXPECT_EQ(pi->edit41A->text(), "Piet Calc");
    EXPECT_EQ(pi->Edit41B->text(), "PC");
    EXPECT_EQ(pi->ComboBox1->currentText(), "56");
    // Account email and password are expected to come from the fixture's central account.
    EXPECT_EQ(pi->Edit1->text(), accountEmail);
    EXPECT_EQ(pi->Edit2->text(), accountWachtwoord);
    EXPECT_EQ(pi->extra->cell(0, 1), "kavel");
    EXPECT_EQ(pi->DateTimePicker3->date(), QDate(2026, 3, 5));

    // What the user typed survives the activation after a dialog opened from the screen.
    pi->edit41A->setText("Jan");
    pi->DateTimePicker3->setDate(QDate(2026, 4, 1));
    pi->ComboBox1->setCurrentText("28");
    pi->extra->setCell(1, 1, "12");
    pi->FormActivate();
    EXPECT_EQ(pi->edit41A->text(), "Jan");
    EXPECT_EQ(pi->DateTimePicker3->date(), QDate(2026, 4, 1));
    EXPECT_EQ(pi->ComboBox1->currentText(), "28");
    EXPECT_EQ(pi->extra->cell(1, 1), "12");
}

// Without a stored retention setting the combo shows 28; the 56 in the first test came from the
// profile.
TEST_F(NieuwProjectTest, RetentionPeriodDefaultsTo28)
{
    pi->nieuwProjectModus();
    pi->FormActivate();
    EXPECT_EQ(pi->ComboBox1->currentText(), "28");
}

TEST_F(NieuwProjectTest, FolderAndDatabaseCarryTheFolderSafeName)
{
    pi->Edit11->setText(QDir(profielmap()).filePath("projecten") + "/");
    // The "#" is dropped from the name for both folder and database file: "School #3" gives folder
    // "School 3" and file "School 3.pdb".
    pi->Edit12->setText("School #3");
    // projectpaden_berekenen reads the base folder and the name from Edit11 and Edit12, so both
    // are set first.
    pi->projectpaden_berekenen();
    const QString map = QDir(profielmap()).filePath("projecten/School 3");
    EXPECT_EQ(pi->projectdir, map);
    EXPECT_EQ(pi->projectbestand, map + "/School 3.pdb");
}

TEST_F(NieuwProjectTest, FullCheckRefusesMissingNameAndDatesOutOfOrder)
{
    const QDate vandaag(2026, 3, 5);
    // Each case breaks at most one rule, so at most one message is expected. An empty melding
    // means the check passes and nothing is shown.
    const struct {
        const char* naam;
        QDate offertes;
        QDate aanbesteding;
        const char* melding; // empty: the check passes
    } gevallen[] = {
        {"  ", vandaag, vandaag, "U dient de projectnaam op te geven"},
        {"School", vandaag.addDays(-1), vandaag,
         "de uiterste datum offertes valt vroeger dan vandaag]"},
        {"School", vandaag, vandaag.addDays(-1), "de aanbestedingsdatum valt vroeger dan vandaag"},
        {"School", vandaag.addDays(3), vandaag.addDays(2),
         "de aanbestedingsdatum valt vroeger dan uiterste datum offertes"},
        {"School", vandaag, vandaag, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        // Reset per case so messages() holds only what this check showed.
        Dialogs::Script::reset();
        pi->Edit12->setText(g.naam);
        pi->DateTimePicker2->setDate(g.offertes);
        pi->DateTimePicker3->setDate(g.aanbesteding);
        // foutcontrole_volledig returns true exactly in the case where no message is expected.
        EXPECT_EQ(pi->foutcontrole_volledig(), QString(g.melding).isEmpty());
        const QStringList verwacht =
            QString(g.melding).isEmpty() ? QStringList() : QStringList{g.melding};
        EXPECT_EQ(Dialogs::Script::messages(), verwacht);
        if (!QString(g.melding).isEmpty()) {
            // Refusals are shown with the caption "Foutmelding".
            EXPECT_EQ(Dialogs::Script::shown().first().caption, "Foutmelding");
        }
    }
}

TEST_F(NieuwProjectTest, AnExistingFolderIsReplacedOnlyAfterYes)
{
    // HOME and XDG_DATA_HOME point into a temporary folder, so the trash that receives the
    // replaced folder lives there too.
    QTemporaryDir thuis;
    TestEnv::EnvOverride home("HOME", thuis.path().toUtf8());
    TestEnv::EnvOverride data("XDG_DATA_HOME", thuis.filePath("data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(thuis.filePath("data")));
    pi->projectdir = thuis.filePath("School");
    ASSERT_TRUE(QDir().mkpath(pi->projectdir));
    // The question joins the path and the second sentence with "\n\r", exactly as the screen
    // builds it.
    const QString melding =
        "het project " + pi->projectdir + " bestaat al\n\rmoet het overschreven worden?";

    // With No the check returns false and the folder stays. With Yes it returns true and the
    // folder is gone. Both calls ask the same question, hence two identical recorded messages.
    Dialogs::Script::answer(Dialogs::Answer::No);
    EXPECT_FALSE(pi->controle_op_bestaand());
    EXPECT_TRUE(QFileInfo::exists(pi->projectdir));

    Dialogs::Script::answer(Dialogs::Answer::Yes);
    EXPECT_TRUE(pi->controle_op_bestaand());
    EXPECT_FALSE(QFileInfo::exists(pi->projectdir));
    EXPECT_EQ(Dialogs::Script::messages(), QStringList({melding, melding}));
    // Moved to the recycle bin, not deleted.
    EXPECT_TRUE(QFileInfo::exists(thuis.filePath("data/Trash/files/School")));
}

TEST_F(NieuwProjectTest, FirstRecordOfANewProject)
{
    LocalDatabase db;
    // maakProject creates the project database with its tables; the screen's fields are then
    // written as a single projectinfo row.
    maakProject(db, "School");
    pi->Edit11->setText("/basis/");
    pi->Edit12->setText("School");
    // The double quotes are stored as "#@", as the adres expectation shows.
    pi->Edit21->setText("Laan \"3\"");
    pi->oacode->setText("1");
    pi->projectcode->setText("12345");
    pi->ComboBox1->setCurrentText("56");
    pi->DateTimePicker1->setDate(QDate(2026, 3, 5));
    pi->DateTimePicker2->setDate(QDate(2026, 3, 20));
    pi->DateTimePicker3->setDate(QDate(2026, 4, 2));
    // Row 0 is the header; the one data row holds name "kavel" and value "12", stored joined by
    // "~" as "kavel~12".
    pi->extra->model().setRowCount(2);
    pi->extra->setCell(0, 1, "kavel");
    pi->extra->setCell(1, 1, "12");
    QString fout;
    ASSERT_TRUE(pi->projectinformatie_nieuw_project_opslaan(db, &fout)) << fout.toStdString();

    LocalQuery q(db);
    q.add("select * from projectinfo");
    ASSERT_TRUE(q.open());
    ASSERT_EQ(q.recordCount(), 1);
    // Creation and save version both take the about box's version text. Creation and save dates
    // are expected to equal the date the test treats as today. Dates are stored as dd-MM-yyyy.
    const QString versie = Tf_aboutbox::versieTekst();
    const struct {
        const char* kolom;
        QString waarde;
    } kolommen[] = {{"basismap", "/basis/"},
                    {"projectnaam", "School"},
                    {"adres", "Laan #@3#@"},
                    {"aanvraag_binnen", "05-03-2026"},
                    {"offertedatum", "20-03-2026"},
                    {"datum_aanbesteding", "02-04-2026"},
                    {"oacode", "1"},
                    {"projectcode", "12345"},
                    {"extra", "kavel~12"},
                    {"serverdagen", "56"},
                    {"aanmaakdatum", "05-03-2026"},
                    {"aanmaakversie", versie},
                    {"opslagdatum", "05-03-2026"},
                    {"opslagversie", versie},
                    {"bouwtype", ""},
                    {"uniek_gridnummer", ""}};
    for (const auto& k : kolommen)
        EXPECT_EQ(q.asString(k.kolom), k.waarde) << k.kolom;

    // A project database without the table reports the reason.
    sql(db, "drop table projectinfo");
    // With the table dropped the insert fails, and the reason passed back through fout names the
    // table.
    EXPECT_FALSE(pi->projectinformatie_nieuw_project_opslaan(db, &fout));
    EXPECT_TRUE(fout.contains("projectinfo")) << fout.toStdString();
}

TEST_F(NieuwProjectTest, MailTemplatesAreCopiedIntoTheProject)
{
    const QString onderleggers = QDir(profielmap()).filePath("onderleggers");
    QDir().mkpath(onderleggers);
    schrijf(onderleggers + "/aanvraag.iml", "{\\rtf1 aanvraag}");
    schrijf(onderleggers + "/nota.iml", "{\\rtf1 nota}");
    // Templates are listed under "emails" by index. The entry for weg.iml points to a file that
    // does not exist; it is passed over without stopping the copy, so only two files arrive.
    algemeen("emails", "0", onderleggers + "/aanvraag.iml");
    algemeen("emails", "1", onderleggers + "/weg.iml");
    algemeen("emails", "2", onderleggers + "/nota.iml");
    QTemporaryDir project;
    pi->projectdir = project.path();
    QDir().mkpath(project.filePath("onderleggers"));
    // A template already in the project with other content is overwritten by the one from the
    // profile, as checked below.
    schrijf(project.filePath("onderleggers/nota.iml"), "oud");

    pi->onderleggers_kopieren();
    EXPECT_EQ(QDir(project.filePath("onderleggers")).entryList(QDir::Files),
              QStringList({"aanvraag.iml", "nota.iml"}));
    EXPECT_EQ(lees(project.filePath("onderleggers/nota.iml")), "{\\rtf1 nota}");
}

TEST_F(NieuwProjectTest, ContractorNumberFromTheAccount)
{
    // REQUIRE_SERVICE skips the test when no central host is configured.
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    // Only the fixture's own credentials match. A password differing in one character or in case,
    // an unknown address, and a string full of quotes all fail with the same message and leave
    // oacode empty.
    const struct {
        const char* email;
        const char* wachtwoord;
        bool gevonden;
    } gevallen[] = {
        {accountEmail, accountWachtwoord, true},          {accountEmail, "Bou\"w#@2024", false},
        {accountEmail, "bou\"w#@2024!", false}, // the password is compared exactly
        {"niemand@nergens.nl", accountWachtwoord, false}, {"\" or \"\"=\"", "\" or \"\"=\"", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.email);
        Dialogs::Script::reset();
        // oacode is cleared so a number left from an earlier case cannot make a failing case look
        // found.
        pi->oacode->clear();
        pi->Edit1->setText(g.email);
        pi->Edit2->setText(g.wachtwoord);
        EXPECT_EQ(pi->get_registratiecode(), g.gevonden);
        // On success the account's contractor number, "1", is written into oacode.
        EXPECT_EQ(pi->oacode->text(), g.gevonden ? "1" : "");
        EXPECT_EQ(Dialogs::Script::messages(),
                  g.gevonden ? QStringList() : QStringList{"Uw accountgegevens zijn niet correct"});
    }
}

TEST_F(NieuwProjectTest, UnreachableServerIsReported)
{
    // The account is copied and pointed at port 1 on the loopback address, and the open connection
    // is dropped before the changed account is set.
    CentralAccount weg = f_s->MyConnection1->account();
    weg.port = 1;
    weg.host = "127.0.0.1";
    f_s->MyConnection1->disconnect();
    f_s->MyConnection1->setAccount(weg);
    pi->Edit1->setText(accountEmail);
    pi->Edit2->setText(accountWachtwoord);
    EXPECT_FALSE(pi->get_registratiecode());
    // The failure gives exactly one message; only its start is fixed, the rest may carry details
    // of the connection error.
    ASSERT_EQ(Dialogs::Script::messages().size(), 1);
    EXPECT_TRUE(
        Dialogs::Script::messages().first().startsWith("De centrale server is niet bereikbaar"));

    pi->oacode->setText("1");
    pi->Edit12->setText("School");
    QString code = "onveranderd";
    QString fout;
    // A failed registration leaves the output code untouched and puts the reason in fout.
    EXPECT_FALSE(pi->project_registreren(code, &fout));
    EXPECT_EQ(code, "onveranderd");
    EXPECT_TRUE(fout.startsWith("Het project kon niet op de centrale server geregistreerd worden"))
        << fout.toStdString();
}

TEST_F(NieuwProjectTest, RegistrationGivesEveryProjectItsOwnNumber)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    // uniekeNaam keeps this run's server rows apart from rows of earlier runs, so
    // serverrijen(naam) sees only what this test registered.
    const QString naam = uniekeNaam();
    pi->Edit12->setText(naam);
    pi->oacode->setText("1");
    pi->ComboBox1->setCurrentText("56");
    QString eerste, tweede, fout;
    ASSERT_TRUE(pi->project_registreren(eerste, &fout)) << fout.toStdString();
    // A second project of the same name for the same contractor.
    ASSERT_TRUE(pi->project_registreren(tweede, &fout)) << fout.toStdString();
    // The same name registered twice gives two distinct codes and two server rows. Each row
    // carries its code, contractor number 1 and the 56 retention days.
    EXPECT_NE(eerste, tweede);
    EXPECT_EQ(serverrijen(naam),
              QStringList({eerste + "|1|'|2026-03-05|56", tweede + "|1|'|2026-03-05|56"}));

    // Without a contractor number nothing is registered.
    pi->oacode->setText("0");
    // With contractor number 0, registration fails before any server row is written: fout is
    // filled, the count stays 2 and the output code stays empty.
    QString derde;
    EXPECT_FALSE(pi->project_registreren(derde, &fout));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_EQ(serverrijen(naam).size(), 2);
    EXPECT_TRUE(derde.isEmpty());
}
