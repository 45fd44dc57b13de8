/*
 * Tests the participant dialog Tf_deelnemers as the project information screen opens it through
 * deelnemer_kiezen. The register holds two clients and one architect, and a project database is
 * set as the main window's projectbestand. kiezen installs a Dialogs::Script form handler that
 * activates the dialog, runs the test's actions and returns the dialog's result, so the screen
 * carries on as after a modal run. rij reads one register row back by id as
 * beroep|naam|plaats|telefoon.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "common/tekst_datum.h"
#include "localquery.h"
#include "project/u_deelnemers.h"
#include "projectinfo_fixture.h"

class DeelnemersTest : public ProjectinfoTest {
protected:
    QString register_;
    QString project;

    void SetUp() override
    {
        ProjectinfoTest::SetUp();
        pi->Tag = 1;
        register_ = maakRegister({});
        LocalDatabase db;
        ASSERT_TRUE(db.open(register_));
        // The clients get ids 1 and 2 and the architect gets 3, so new participants are expected
        // to get 4 and 5. Names go through tekst::schone, so the quoted name is stored in escaped
        // form.
        for (const char* naam : {"Woonstichting Oost", "Gemeente \"Ede\""})
            sql(db, "insert into adressen (beroep, naam, plaats) values ('opdrachtgever', ?, ?)",
                {tekst::schone(naam), "Ede"});
        sql(db,
            "insert into adressen (beroep, naam, plaats) values ('architect', 'Studio', 'Ede')");
        LocalDatabase p;
        project = maakProject(p, "villa");
        f_s->projectbestand = project;
    }
    // Shows the participant dialog of a role through the screen; the handler acts on it.
    void kiezen(int rol, const std::function<void(Tf_deelnemers&)>& doen)
    {
        // The handler captures doen by reference. That works because deelnemer_kiezen runs it
        // before kiezen returns.
        Dialogs::Script::setFormHandler([&](QDialog* d) {
            auto* f = qobject_cast<Tf_deelnemers*>(d);
            EXPECT_NE(f, nullptr);
            f->FormActivate();
            doen(*f);
            return f->result();
        });
        // The tests use role 0 for the client, 1 for the architect and 2 for the constructor, as
        // the dialog titles they check show.
        pi->deelnemer_kiezen(rol);
    }
    QString rij(const QString& id)
    {
        LocalDatabase db;
        EXPECT_TRUE(db.open(register_));
        LocalQuery q(db);
        q.add("select beroep, naam, plaats, telefoon from adressen where id = ?");
        q.bindValue(0, id);
        EXPECT_TRUE(q.open());
        // An empty QString means no row has that id.
        return q.recordCount() == 0 ? QString()
                                    : q.asString("beroep") + "|" + q.asString("naam") + "|" +
                                          q.asString("plaats") + "|" + q.asString("telefoon");
    }
};

TEST_F(DeelnemersTest, PickingAStoredParticipantHandsItBackAndUpdatesIt)
{
    kiezen(0, [](Tf_deelnemers& f) {
        EXPECT_EQ(f.windowTitle(), "Opdrachtgever");
        // Only the two clients are listed, not the architect. The quoted name is shown with its
        // quotes restored.
        ASSERT_EQ(f.ComboBox1->count(), 2);
        EXPECT_EQ(f.ComboBox1->itemText(0), "Gemeente \"Ede\"");
        f.ComboBox1->setCurrentIndex(0);
        // ComboBox1Select is called by hand, because setting the index alone is not relied on to
        // fill the other fields.
        f.ComboBox1Select(0);
        EXPECT_EQ(f.Edit3->text(), "Ede");
        f.Edit4->setText("0318-1");
        f.invoeren_textbuttonClick();
    });
    EXPECT_EQ(pi->Edit31->text(), "Gemeente \"Ede\"");
    EXPECT_EQ(pi->opdrachtgever_id->text(), "2");
    // Choosing an existing participant writes the edited telephone into that same row, with the
    // name still stored in escaped form.
    EXPECT_EQ(rij("2"), "opdrachtgever|Gemeente #@Ede#@|Ede|0318-1");
    // The shared connection is back on the project database.
    EXPECT_EQ(f_s->ACRDatabase1->fileName(), project);

    // Opened again, the dialog shows the project's participant.
    kiezen(0, [](Tf_deelnemers& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "Gemeente \"Ede\"");
        EXPECT_EQ(f.Edit4->text(), "0318-1");
        f.reject();
    });
    EXPECT_EQ(pi->opdrachtgever_id->text(), "2");
}

TEST_F(DeelnemersTest, NewParticipantsAreCheckedAndGetTheirOwnId)
{
    // Name missing, then the same name and place in other letters: the dialog stays open and
    // the project keeps its (empty) participant.
    kiezen(1, [](Tf_deelnemers& f) {
        // Both refused clicks happen in one dialog run. The missing name is reported first, then
        // the duplicate, which is compared on name and place without regard to case.
        f.Edit3->setText("Ede");
        f.invoeren_textbuttonClick();
        f.ComboBox1->setEditText("STUDIO");
        f.Edit3->setText("ede");
        f.invoeren_textbuttonClick();
    });
    EXPECT_EQ(Dialogs::Script::messages(),
              (QStringList{"U dient de naam van de architect op te geven",
                           "Deze naam is al ingevoerd als architect"}));
    EXPECT_EQ(pi->Edit32->text(), "");
    EXPECT_EQ(pi->architect_id->text(), "");

    // Another place makes another architect.
    kiezen(1, [](Tf_deelnemers& f) {
        // The same name with another place is accepted as a new architect and gets the next id, 4.
        f.ComboBox1->setEditText("Studio");
        f.Edit3->setText("Zwolle");
        f.invoeren_textbuttonClick();
    });
    EXPECT_EQ(pi->Edit32->text(), "Studio");
    EXPECT_EQ(pi->architect_id->text(), "4");
    EXPECT_EQ(rij("4"), "architect|Studio|Zwolle|");

    // A project whose participant is no longer in the address book opens with empty fields;
    // saving enters the participant anew instead of changing nothing.
    pi->constructeur_id->setText("99");
    // No register row has id 99, so the dialog opens with empty fields while its id edit keeps 99.
    // Saving inserts a new row and hands back id 5.
    kiezen(2, [](Tf_deelnemers& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "");
        EXPECT_EQ(f.id->text(), "99");
        f.ComboBox1->setEditText("Ingenieursbureau");
        f.Edit3->setText("Deventer");
        f.invoeren_textbuttonClick();
    });
    EXPECT_EQ(pi->constructeur_id->text(), "5");
    EXPECT_EQ(rij("5"), "constructeur|Ingenieursbureau|Deventer|");
}

TEST_F(DeelnemersTest, TypingInAParticipantFieldOpensItsDialog)
{
    // Every dialog is rejected, so only the titles of the dialogs that were opened are recorded,
    // in order, by forms().
    Dialogs::Script::setFormHandler([](QDialog*) { return int(QDialog::Rejected); });
    QTest::keyClick(pi->Edit32, Qt::Key_A);
    QTest::keyClick(pi->Edit31, Qt::Key_B);
    pi->Edit31->setText("Woonstichting Oost");
    QTest::keyClick(pi->Edit31, Qt::Key_C); // a chosen client opens nothing
    QTest::keyClick(pi->Edit33, Qt::Key_D);
    EXPECT_EQ(Dialogs::Script::forms(),
              (QStringList{"Architect", "Opdrachtgever", "Constructeur"}));
    // The rejected dialog leaves the architect field empty, so the typed key is not kept there.
    EXPECT_EQ(pi->Edit32->text(), "");
    EXPECT_EQ(pi->Edit31->text(), "Woonstichting Oost");
    EXPECT_TRUE(pi->architect_button->isEnabled());
}
