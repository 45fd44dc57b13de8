/*
 * Exercises the general tab of the project information dialog through the ProjectinfoTest fixture.
 * Typing a place filters the place grid into a pick list. Open mode (Tag 1) locks the name and
 * sizes the result grid, and keys move focus around a ring that differs per Tag. New-project mode
 * (Tag 0) filters the name and only explains commands that need an existing project, and places
 * come from a central server when one is configured. Each test sets Tag before FormActivate, and
 * dialog messages are captured by Dialogs::Script and compared as plain lists.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "advstringgrid.h"
#include "centraldatabase.h"
#include "projectinfo_fixture.h"

namespace {

// Sets the place grid's row count to the number of names and writes each name into column 0 of its
// row, so the filter behind Edit23 has a known set to match against.
void plaatsen(Tf_projectinfo& pi, const QStringList& namen)
{
    GridModel& g = pi.plaatsgrid->model();
    g.setRowCount(int(namen.size()));
    for (int r = 0; r < namen.size(); ++r)
        g.setCell(0, r, namen[r]);
}

// Collects the item texts of the pick list in display order, so its whole contents can be checked
// in one expectation.
QStringList lijst(const QListWidget* box)
{
    QStringList uit;
    for (int i = 0; i < box->count(); ++i)
        uit << box->item(i)->text();
    return uit;
}

} // namespace

TEST_F(ProjectinfoTest, PlaceIsTakenFromTheListOrEmptied)
{
    plaatsen(*pi, {"Amsterdam", "Zwolle", "Zwolle-Zuid", "Urk"});
    // Lower-case "zwol" is expected to match both Zwolle entries but not Amsterdam or Urk, with
    // the first match preselected and the location button enabled.
    QTest::keyClicks(pi->Edit23, "zwol");
    EXPECT_EQ(lijst(pi->plaatsenbox), QStringList({"Zwolle", "Zwolle-Zuid"}));
    EXPECT_EQ(pi->plaatsenbox->currentRow(), 0);
    EXPECT_FALSE(pi->plaatsenbox->isHidden());
    EXPECT_TRUE(pi->invoeren_locatie_button->isEnabled());
    QTest::keyClick(pi->Edit23, Qt::Key_Down); // does nothing while the list shows
    // Return takes the preselected row 0 into the field, hides the list and disables the location
    // button again.
    QTest::keyClick(pi->Edit23, Qt::Key_Return);
    EXPECT_EQ(pi->Edit23->text(), "Zwolle");
    EXPECT_TRUE(pi->plaatsenbox->isHidden());
    EXPECT_FALSE(pi->invoeren_locatie_button->isEnabled());

    // A typed place that was not taken is emptied by a click on a fixed date.
    pi->Edit23->clear();
    QTest::keyClicks(pi->Edit23, "amst");
    ASSERT_FALSE(pi->plaatsenbox->isHidden());
    // Clicking into the date editor's own line edit, before any place was chosen, must clear the
    // half-typed "amst" rather than complete it.
    QTest::mouseClick(pi->DateTimePicker1->findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_EQ(pi->Edit23->text(), "");
    EXPECT_TRUE(pi->plaatsenbox->isHidden());

    // Nothing matching: no list, and the button says so.
    QTest::keyClicks(pi->Edit23, "xyz");
    EXPECT_TRUE(pi->plaatsenbox->isHidden());
    // The handler is called directly, so the check does not depend on whether the button is
    // enabled; it reports that no location was chosen and leaves "xyz" in place until BitBtn1
    // clears it.
    pi->invoeren_locatie_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages(), QStringList({"U heeft nog geen locatie geselecteerd"}));
    EXPECT_EQ(pi->Edit23->text(), "xyz");
    pi->BitBtn1->click();
    EXPECT_EQ(pi->Edit23->text(), "");
}

TEST_F(ProjectinfoTest, OpenModeActivation)
{
    f_s->projectnaam = "Villa Zon";
    // The depreciation e-mail setting points to template entry 2, whose value is a full path; only
    // its file name is expected in Edit3.
    algemeen("afschrijvingsemail", "email", "2");
    algemeen("emails", "2", "C:\\Pellasto\\standaardprofielmap\\onderleggers\\afschrijving.iml");
    // Tag 1 is open mode: tab 3 hidden, tab 4 enabled, the name read-only on a grey base and the
    // template button disabled.
    pi->Tag = 1;
    pi->show();
    pi->FormActivate();

    EXPECT_EQ(pi->windowTitle(), "Projectinformatiescherm - Villa Zon");
    EXPECT_EQ(pi->PageControl1->currentWidget(), pi->TabSheet1);
    EXPECT_FALSE(pi->PageControl1->isTabVisible(pi->PageControl1->indexOf(pi->TabSheet3)));
    EXPECT_TRUE(pi->PageControl1->isTabEnabled(pi->PageControl1->indexOf(pi->TabSheet4)));
    EXPECT_TRUE(pi->Edit12->isReadOnly());
    EXPECT_EQ(pi->Edit12->palette().color(QPalette::Base), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_FALSE(pi->onderlegger_toolbutton->isEnabled());
    EXPECT_EQ(pi->Edit3->text(), "afschrijving.iml");
    // Columns 0 to 5 fill the grid beside a vertical scroll bar; the hidden ones stay hidden.
    const GridModel& u = pi->uitslag->model();
    // Worked example: a 600 px grid with a 1 px frame and a 16 px scroll bar must have columns 0
    // to 5 add up to 600 - 2 - 16 = 582 px, with columns 4 and 5 equally wide.
    int som = 0;
    for (int c = 0; c < 6; ++c)
        som += u.colWidth(c);
    EXPECT_EQ(som, pi->uitslag->width() - 2 * pi->uitslag->frameWidth() -
                       pi->uitslag->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (int c : {6, 7, 8})
        EXPECT_EQ(u.colWidth(c), 0);
    EXPECT_EQ(u.colWidth(4), u.colWidth(5));

    // In open mode the name accepts no key at all.
    pi->Edit12->setText("Villa Zon");
    // Unlike new-project mode, even "/" raises no message here, and Backspace removes nothing.
    QTest::keyClicks(pi->Edit12, "x/");
    QTest::keyClick(pi->Edit12, Qt::Key_Backspace);
    EXPECT_EQ(pi->Edit12->text(), "Villa Zon");
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty());

    pi->Schermsluiten1->trigger();
    EXPECT_EQ(pi->result(), QDialog::Accepted);
    // The close box reports the same.
    pi->setResult(QDialog::Rejected);
    pi->show();
    pi->close();
    EXPECT_EQ(pi->result(), QDialog::Accepted);
}

TEST_F(ProjectinfoTest, KeyboardMovesThroughTheFieldsInTheirRing)
{
    // One focus step: in mode tag, pressing key toets in widget van must leave focus on widget
    // naar.
    struct Stap {
        int tag;
        QWidget* van;
        int toets;
        QWidget* naar;
    };
    // The ring wraps: in mode 0, Up from Edit12 reaches DateTimePicker3 and Down returns; in mode
    // 1, Edit13 takes that place beside the date. Return and Enter both advance, and the staff
    // fields Edit24P to Edit35P form their own wrapping part.
    const Stap stappen[] = {
        {0, pi->Edit12, Qt::Key_Return, pi->Edit13},
        {0, pi->Edit13, Qt::Key_Up, pi->Edit12},
        {0, pi->Edit12, Qt::Key_Up, pi->DateTimePicker3},
        {0, pi->DateTimePicker3, Qt::Key_Down, pi->Edit12},
        {0, pi->Edit33, Qt::Key_Down, pi->edit41A},
        {0, pi->Edit41B, Qt::Key_Enter, pi->DateTimePicker1},
        {1, pi->Edit13, Qt::Key_Up, pi->DateTimePicker3},
        {1, pi->DateTimePicker3, Qt::Key_Return, pi->Edit13},
        {1, pi->Edit11, Qt::Key_Down, pi->Edit12},
        {1, pi->Edit35P, Qt::Key_Down, pi->Edit24P},
        {1, pi->Edit24P, Qt::Key_Up, pi->Edit35P},
        {1, pi->Edit26P, Qt::Key_Return, pi->Edit27P},
    };
    pi->show();
    // QApplication::focusWidget only reflects focus in the active window, so the dialog is
    // activated once before the loop.
    QApplication::setActiveWindow(pi.get());
    for (const Stap& s : stappen) {
        pi->Tag = s.tag;
        pi->FormActivate();
        // A widget on a hidden tab cannot take focus, so the tab holding the start widget is made
        // current first.
        for (QWidget* pagina : {pi->TabSheet1, pi->TabSheet5})
            if (pagina->isAncestorOf(s.van))
                pi->PageControl1->setCurrentWidget(pagina);
        s.van->setFocus();
        QTest::keyClick(s.van, Qt::Key(s.toets));
        EXPECT_EQ(QApplication::focusWidget(), s.naar)
            << s.van->objectName().toStdString() << " -> " << s.naar->objectName().toStdString();
    }
}

TEST_F(ProjectinfoTest, NewProjectNameRefusesCharactersThatCannotNameAFolder)
{
    pi->Tag = 0;
    // The "/" is dropped while "#" and the other characters are kept, and exactly one message
    // appears, captioned "informatie" in lower case.
    QTest::keyClicks(pi->Edit12, "Villa #1/2");
    EXPECT_EQ(pi->Edit12->text(), "Villa #12");
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList({"Het gebruik van / in een projectnaam is niet toegestaan"}));
    EXPECT_EQ(Dialogs::Script::shown().first().caption, "informatie");
}

TEST_F(ProjectinfoTest, CommandsOfTheNewProjectModeOnlyExplain)
{
    pi->Tag = 0;
    pi->FormActivate();
    // Both commands only explain themselves in new-project mode, captioned "Informatie" with a
    // capital, and the close tool button leaves the dialog Rejected, unlike open mode.
    pi->Aannemerskoppelen2->trigger();
    pi->Projectgegevens2->trigger();
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList(
                  {"u kunt onderaannemers alleen koppelen aan een bestaand project",
                   "u dient het project eerst aan te maken voordat u deze optie kunt gebruiken"}));
    for (const Dialogs::Shown& s : Dialogs::Script::shown())
        EXPECT_EQ(s.caption, "Informatie");
    pi->sluiten_toolbutton->click();
    EXPECT_EQ(pi->result(), QDialog::Rejected);
}

TEST_F(ProjectinfoTest, PlacesFromTheCentralServer)
{
    // Runs only with the service named by PELLASTO_CENTRAL_HOST; five places are then expected, in
    // an order that puts Amsterdam before Zwolle, with columns 1 and 2 holding four-decimal values
    // as text.
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    const GridModel& g = pi->plaatsgrid->model();
    ASSERT_EQ(g.rowCount(), 5);
    QStringList namen;
    for (int r = 0; r < g.rowCount(); ++r) {
        namen << g.cell(0, r);
        if (g.cell(0, r) == "Zwolle") {
            EXPECT_EQ(g.cell(1, r), "52.5168");
            EXPECT_EQ(g.cell(2, r), "6.0830");
        }
    }
    EXPECT_TRUE(namen.contains("'s-Hertogenbosch"));
    EXPECT_LT(namen.indexOf("Amsterdam"), namen.indexOf("Zwolle"));

    // An unreachable server leaves the list empty.
    CentralAccount weg = f_s->MyConnection1->account();
    // Port 1 makes the connection fail; reading again must leave at most one empty row instead of
    // keeping the previous five.
    weg.port = 1;
    f_s->MyConnection1->disconnect();
    f_s->MyConnection1->setAccount(weg);
    pi->lees_plaatsen_in();
    EXPECT_EQ(g.cell(0, 0), "");
    EXPECT_LE(g.rowCount(), 1);
}
