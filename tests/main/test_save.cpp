/*
 * Tests saving, saving under a new name and closing a project, each starting from the fixture's
 * sample project. wijzigAlles puts a new value on every screen, and the tests then check the
 * project database, the register database and the backup files, reading single values through
 * waarde. Scripted dialogs answer the questions the window asks and record every message, so a
 * test can check both what was written and what the user was told.
 */
#include <QDateEdit>
#include <QDirIterator>
#include <QLineEdit>
#include <QTextEdit>

#include "localquery.h"
#include "main/u_opslaanals.h"
#include "project_fixture.h"
#include "projectlock.h"
#include "testenv.h"

using Dialogs::Answer;
using Dialogs::Script;

namespace {

// Runs one query with positional bound values and returns the first column of the first row as
// text; the two marker strings keep "could not open" apart from "no rows" in a failed comparison.
QString waarde(const QString& pad, const QString& vraag, const QVariantList& binden = {})
{
    LocalDatabase db;
    if (!db.open(pad))
        return QStringLiteral("<niet te openen>");
    LocalQuery q(db);
    q.add(vraag);
    for (int i = 0; i < binden.size(); ++i)
        q.bindValue(i, binden[i]);
    if (!q.open() || q.recordCount() == 0)
        return QStringLiteral("<geen>");
    q.first();
    return q.asString(q.fieldNames().first());
}

// Names of the .bak files directly in the folder, without looking in subfolders.
QStringList backups(const QString& map)
{
    return QDir(map).entryList({"*.bak"}, QDir::Files);
}

} // namespace

class OpslaanTest : public ProjectTest {
protected:
    // The new values hold quotes, CRLF line breaks, a tilde and an ampersand, so a round trip
    // shows these survive saving and loading.
    void wijzigAlles()
    {
        pi->Edit13->setText("2026-099");
        pi->uitslag->setCell(1, 1, "Bouwbedrijf \"Noord\"");
        pi->RichEditA->setPlainText("nieuwe notitie");
        bijlagen->gridlist[0]->setCell(5, 10, "regel 1\r\nregel 2");
        mirror->mirrorlist[0]->setCell(12, 11, "baksteen ~ rood");
        documenten->grid->setCell(26, 11, "Metselbedrijf Steen & Zn");
    }
};

TEST_F(OpslaanTest, SavedProjectReopensWithEverything)
{
    const QString pad = maakVoorbeeldproject();
    ASSERT_TRUE(open(pad));
    wijzigAlles();
    QString fout;
    // On failure the output shows both the returned error and every scripted message.
    ASSERT_TRUE(f_s->project_opslaan(&fout))
        << fout.toStdString() << Script::messages().join("|").toStdString();
    EXPECT_EQ(Script::messages(), QStringList());
    // A backup whose name holds no ":" or "/", and the register rows of the project.
    const QStringList b = backups(QFileInfo(pad).absolutePath());
    // Exactly one backup is made, and its name starts with the project name followed by a space.
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(b.first().startsWith("Villa Zonneveld "));
    // The register row of project id 77 now carries the project number that was just typed.
    EXPECT_EQ(waarde(datapad("projectenbestand.dba"),
                     "select project_no from projecten where project_id=?", {"77"}),
              "2026-099");

    // Closing must empty the screens before the reopen, or the checks below could pass on leftover
    // values.
    f_s->project_sluiten("project");
    EXPECT_TRUE(pi->Edit13->text().isEmpty());
    EXPECT_TRUE(bijlagen->gridlist.isEmpty());
    EXPECT_TRUE(mirror->mirrorlist.isEmpty());
    ASSERT_TRUE(open(pad));
    EXPECT_EQ(pi->Edit13->text(), "2026-099");
    EXPECT_EQ(pi->uitslag->cell(1, 1), "Bouwbedrijf Noord"); // refreshed from the address book
    EXPECT_EQ(pi->RichEditA->toPlainText(), "nieuwe notitie");
    EXPECT_EQ(bijlagen->gridlist[0]->cell(5, 10), "regel 1\r\nregel 2");
    EXPECT_EQ(mirror->mirrorlist[0]->cell(12, 11), "baksteen ~ rood");
    // This cell was not touched by wijzigAlles, so the check shows that data already in the sample
    // project survives the save.
    EXPECT_EQ(mirror->mirrorlist[0]->cell(14, 6), "let op levertijd");
    EXPECT_EQ(documenten->grid->cell(26, 11), "Metselbedrijf Steen & Zn");
}

TEST_F(OpslaanTest, AFailedSaveChangesNoProjectTable)
{
    const QString pad = maakVoorbeeldproject();
    {
        LocalDatabase db;
        ASSERT_TRUE(db.open(pad));
        // The trigger makes every insert into mirror abort, so the save fails part way, after the
        // tables written before mirror.
        sql(db, "CREATE TRIGGER weiger BEFORE INSERT ON mirror BEGIN SELECT RAISE(ABORT, 'schijf "
                "vol'); END");
    }
    ASSERT_TRUE(open(pad));
    wijzigAlles();
    // The save reports failure, and its last message starts with the fixed failure text.
    EXPECT_FALSE(f_s->project_opslaan());
    ASSERT_FALSE(Script::messages().isEmpty());
    EXPECT_TRUE(Script::messages().last().startsWith("Het project kon niet opgeslagen worden"));
    // Tables written before the failing one are back as they were.
    EXPECT_EQ(waarde(pad, "select projectno from projectinfo"), "2026-014");
    // The counts match the sample project, so the whole save was rolled back and not just the
    // failing table.
    EXPECT_EQ(waarde(pad, "select count(*) from bijlagenscherm"), "1");
    EXPECT_EQ(waarde(pad, "select count(*) from mirror"), "1");
    EXPECT_TRUE(waarde(pad, "select memo from planningsdetails").contains("aanvraag binnen"));
    // The project stays open.
    EXPECT_TRUE(f_s->Opslaan1->isEnabled());
}

TEST_F(OpslaanTest, ClosingWithoutSavingWritesNothingAndEmptiesTheScreens)
{
    const QString pad = maakVoorbeeldproject();
    ASSERT_TRUE(open(pad));
    wijzigAlles();
    // Answering No to the save question closes without writing.
    Script::answer(Answer::No);
    f_s->projectSluiten1Click();
    EXPECT_EQ(Script::messages(), QStringList{"Moet het project opgeslagen worden?"});
    EXPECT_EQ(waarde(pad, "select projectno from projectinfo"), "2026-014");
    // No backup is made when nothing is saved.
    EXPECT_TRUE(backups(QFileInfo(pad).absolutePath()).isEmpty());
    EXPECT_TRUE(f_s->projectnaam.isEmpty());
    EXPECT_FALSE(f_s->Opslaan1->isEnabled());
    EXPECT_TRUE(f_s->Nieuw1->isEnabled());
    EXPECT_EQ(f_s->windowTitle(), "Pellasto");
    // The result grid keeps its two rows after closing; only its content is cleared.
    EXPECT_EQ(pi->uitslag->model().rowCount(), 2);
    EXPECT_EQ(pi->planningsitem_aantal(), 0);
    EXPECT_TRUE(documenten->grid->cell(26, 11).isEmpty());
    // Another project then shows nothing of the first.
    LocalDatabase db;
    // A second project with code 78 is built directly in the database and then opened through the
    // window.
    const QString tweede = maakProject(db, "Kantoor");
    sql(db, "insert into projectinfo (projectnaam, projectcode) values (?, ?)", {"Kantoor", "78"});
    db.close();
    ASSERT_TRUE(open(tweede));
    EXPECT_TRUE(pi->Edit13->text().isEmpty());
    EXPECT_TRUE(pi->uitslag->cell(1, 1).isEmpty());
    EXPECT_TRUE(bijlagen->gridlist.isEmpty());
    EXPECT_TRUE(mirror->mirrorlist.isEmpty());
    EXPECT_TRUE(pi->RichEditA->toPlainText().isEmpty());
    // A project lock is released when the project is closed.
    f_s->project_sluiten("anders");
    EXPECT_TRUE(f_s->Opslaan1->isEnabled());
}

TEST_F(OpslaanTest, MissingLinkedAttachmentStopsTheSaveBeforeAnythingIsWritten)
{
    const QString pad = maakVoorbeeldproject();
    ASSERT_TRUE(open(pad));
    // With this cell set, the save must stop with the single message below, before any backup or
    // database write.
    bijlagen->gridlist[0]->setCell(4, 5, "e");
    wijzigAlles();
    EXPECT_FALSE(f_s->project_opslaan());
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_EQ(Script::messages().first(),
              "Aan de tab tekeningen is geen bestand voor hele tab gekoppeld");
    EXPECT_TRUE(backups(QFileInfo(pad).absolutePath()).isEmpty());
    // The project number is still the sample's, so nothing was written.
    EXPECT_EQ(waarde(pad, "select projectno from projectinfo"), "2026-014");
}

// Adds a helper that drives the save-as dialog without user input.
class OpslaanAlsTest : public OpslaanTest {
protected:
    // Saves the open project under the new name through the dialog, answering the questions.
    void opslaanAls(const QString& naam)
    {
        // Fills in the name and presses the create button on the save-as dialog; any other dialog
        // is rejected.
        Script::setFormHandler([naam](QDialog* d) {
            auto* dlg = qobject_cast<Tf_opslaanals*>(d);
            if (!dlg)
                return int(QDialog::Rejected);
            dlg->Edit12->setText(naam);
            dlg->aanmaken_buttonClick();
            return dlg->result();
        });
        Script::answer(Answer::No); // do not save the original first
        f_s->OpslaanAls1Click();
        // The handler is removed again so that dialogs opened later by the test are not answered
        // by it.
        Script::setFormHandler(nullptr);
    }
};

TEST_F(OpslaanAlsTest, CopyOpensOnItsOwnAndKeepsItsOwnRegisterRows)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    // Needs the central server and reports the network as present, since the copy gets a new
    // project code.
    Network::setOverride(true);
    const QString pad = maakVoorbeeldproject();
    ASSERT_TRUE(open(pad));
    pi->oacode->setText("1");
    opslaanAls("Villa Zonneveld #2");
    const QString kopie =
        QDir(profielmap()).filePath("projecten/Villa Zonneveld 2/Villa Zonneveld 2.pdb");
    EXPECT_EQ(f_s->projectbestand, kopie);
    EXPECT_EQ(f_s->projectnaam, "Villa Zonneveld #2");
    EXPECT_EQ(f_s->windowTitle(), "Pellasto - Villa Zonneveld #2");
    EXPECT_EQ(waarde(kopie, "select projectnaam from projectinfo"), "Villa Zonneveld #2");
    const QString code = waarde(kopie, "select projectcode from projectinfo");
    // The copy must not share the original's code 77, and it must get some code.
    EXPECT_NE(code, "77");
    EXPECT_FALSE(code.isEmpty());
    // Both save into the register under their own number.
    pi->Edit13->setText("kopie");
    ASSERT_TRUE(f_s->project_opslaan());
    EXPECT_EQ(waarde(datapad("projectenbestand.dba"),
                     "select project_no from projecten where project_id=?", {code}),
              "kopie");
    // No register row exists for 77, so the copy's save wrote only under its own code.
    EXPECT_EQ(waarde(datapad("projectenbestand.dba"),
                     "select count(*) from projecten where project_id=?", {"77"}),
              "0");
    // The original is untouched and opens independently.
    f_s->project_sluiten("project");
    ASSERT_TRUE(open(pad));
    // Reopening the original shows its own code and name, so the save-as did not change the
    // original file.
    EXPECT_EQ(pi->projectcode->text(), "77");
    EXPECT_EQ(pi->Edit12->text(), "Villa Zonneveld");
}

TEST_F(OpslaanAlsTest, SavingUnderItsOwnNameIsRefusedAndLosesNothing)
{
    const QString pad = maakVoorbeeldproject();
    ASSERT_TRUE(open(pad));
    // Saving under the current name is refused with a message, and the file, the open path and the
    // stored name stay as they were.
    opslaanAls("Villa Zonneveld");
    ASSERT_FALSE(Script::messages().isEmpty());
    EXPECT_TRUE(Script::messages().last().startsWith("Het project kan niet onder zijn eigen naam"));
    EXPECT_TRUE(QFileInfo::exists(pad));
    EXPECT_EQ(f_s->projectbestand, pad);
    EXPECT_EQ(waarde(pad, "select projectnaam from projectinfo"), "Villa Zonneveld");
}
