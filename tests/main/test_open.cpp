/*
 * Opens the sample project through ProjectTest and checks what reaches each resident screen, what
 * a lock held by another process does, how one unreadable grid line is reported, and what the
 * project search says for a folder without a project database. Messages are recorded by
 * Dialogs::Script, so an empty list means the open showed nothing.
 */
#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QTextEdit>

#include "project_fixture.h"
#include "projectlock.h"

using Dialogs::Script;

TEST_F(ProjectTest, OpeningFillsEveryResidentScreen)
{
    const QString pad = maakVoorbeeldproject();
    ASSERT_TRUE(open(pad));
    // Any message shown while opening fails the test and is printed.
    EXPECT_TRUE(Script::messages().isEmpty()) << Script::messages().join("|").toStdString();

    // Project record and staff; stored "#@" comes back as a double quote.
    EXPECT_EQ(f_s->projectnaam, "Villa Zonneveld");
    EXPECT_EQ(pi->Edit12->text(), "Villa Zonneveld");
    EXPECT_EQ(pi->Edit13->text(), "2026-014");
    EXPECT_EQ(pi->Edit21->text(), "Dorpsstraat \"12\"");
    EXPECT_EQ(pi->projectcode->text(), "77");
    EXPECT_EQ(pi->uniek_gridnummer->text(), "12");
    EXPECT_EQ(pi->Edit24P->text(), "Inge Koper");
    // Tender result with names from the address book.
    EXPECT_EQ(pi->uitslag->cell(1, 1), "Bouwbedrijf Noord");
    EXPECT_EQ(pi->uitslag->cell(1, 2), "Aannemer \"De Vries\"");
    EXPECT_EQ(pi->uitslag->cell(6, 2), "1000000");
    // Planning dates by their stored form, whatever the short date format.
    EXPECT_EQ(pi->DateTimePicker1->date(), QDate(2026, 2, 1));
    EXPECT_EQ(pi->DateTimePicker3->date(), QDate(2026, 3, 5));
    EXPECT_EQ(pi->RichEditC->toPlainText(), "aanbesteding om 14 uur");
    // Planning rows outside the fixed date fields become planning items; the sample has exactly
    // one.
    ASSERT_EQ(pi->planningsitem_aantal(), 1);
    EXPECT_EQ(pi->planningsitem_omschrijving(0), "bouwvergadering");
    EXPECT_EQ(pi->planningsitem_notitie(0)->toPlainText(), "vergadering ter plaatse");
    // Attachments screen: the tab with its cells ("~" inside a text stays).
    ASSERT_EQ(bijlagen->gridlist.size(), 1);
    EXPECT_EQ(bijlagen->gridlist[0]->cell(1, 3), "tekeningen");
    EXPECT_EQ(bijlagen->gridlist[0]->cell(9, 8), "plattegrond ~ begane grond.pdf");
    EXPECT_EQ(bijlagen->gridlist[0]->cell(5, 10), "\"ruwbouw\"");
    // Quote comparison with its memo from the memos table.
    ASSERT_EQ(mirror->mirrorlist.size(), 1);
    EXPECT_EQ(mirror->mirrorlist[0]->cell(1, 3), "metselwerk");
    EXPECT_EQ(mirror->mirrorlist[0]->cell(14, 11), "1250");
    EXPECT_EQ(mirror->mirrorlist[0]->cell(14, 6), "let op levertijd");
    // Document screen from the documents grid file.
    EXPECT_EQ(documenten->grid->cell(26, 11), "Metselbedrijf Steen");
    // Menus open, the steps in their order.
    EXPECT_TRUE(f_s->Opslaan1->isEnabled());
    EXPECT_TRUE(f_s->projectSluiten1->isEnabled());
    EXPECT_FALSE(f_s->Nieuw1->isEnabled());
    // ListBox1 records the steps of the open in the order they ran.
    EXPECT_EQ(f_s->ListBox1,
              (QStringList{"projectinformatie", "uitslag", "planningsdata", "bijlagenscherm",
                           "offertevergelijkingen", "documentenscherm", "database initialiseren",
                           "memos", "check projectaanwezigheid"}));
}

TEST_F(ProjectTest, AProjectOpenInAnotherProgramIsRefusedAndNothingIsRead)
{
    const QString pad = maakVoorbeeldproject();
    QProcess ander;
    // A helper process that takes the project folder's lock and prints "locked" once it holds it;
    // the open starts only after that line.
    ander.start(QStringLiteral(PELLASTO_BINARY_DIR "/bin/pellasto_lockholder"),
                {QFileInfo(pad).absolutePath()});
    ASSERT_TRUE(ander.waitForReadyRead(5000));
    ASSERT_EQ(ander.readAllStandardOutput().trimmed(), "locked");

    // Refused with the lock message, and the screens and the save action stay as before the open.
    EXPECT_FALSE(open(pad));
    EXPECT_EQ(Script::messages(), QStringList{ProjectLock::inUseMessage});
    EXPECT_TRUE(pi->Edit12->text().isEmpty());
    EXPECT_TRUE(bijlagen->gridlist.isEmpty());
    EXPECT_FALSE(f_s->Opslaan1->isEnabled());

    // Closing its input lets the helper finish, which the next line requires within five seconds.
    ander.closeWriteChannel();
    ASSERT_TRUE(ander.waitForFinished(5000));
    // Once the other program is gone the project opens.
    Script::reset();
    EXPECT_TRUE(open(pad));
}

TEST_F(ProjectTest, UnreadableGridLineIsReportedAndTheRestLoads)
{
    const QString pad = maakVoorbeeldproject();
    {
        LocalDatabase db;
        ASSERT_TRUE(db.open(pad));
        // The middle line has "x" where a number belongs; one message naming mirror is expected,
        // while the other lines load and the project still opens.
        sql(db, "update mirror set data_spiegel = ?", {"1~1~21\r\nx~3~kapot\r\n1~3~metselwerk"});
    }
    ASSERT_TRUE(open(pad));
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(Script::messages().first().contains("mirror"));
    EXPECT_EQ(mirror->mirrorlist[0]->cell(1, 3), "metselwerk");
    EXPECT_TRUE(f_s->Opslaan1->isEnabled());
}

TEST_F(ProjectTest, ProjectSearchOfAFolderWithoutItsDatabaseSaysSo)
{
    QTemporaryDir leeg;
    // The scripted folder dialog answers an empty folder, so the search reports a missing file
    // under the caption "Foutmelding".
    Script::answerPath(leeg.path());
    f_s->Projectzoeken1Click();
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(Script::messages().first().startsWith("Pellasto kan het bestand "));
    EXPECT_EQ(Script::shown().last().caption, "Foutmelding");
}
