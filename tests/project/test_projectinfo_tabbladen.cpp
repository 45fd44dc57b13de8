/*
 * Tests the project-info screen's result grid, its bookmark grid and its staff search, under a
 * Dutch locale so amounts format as "200.000" and percentages as "20,0". vulUitslag puts bidders
 * into the result grid and recalculates its derived columns; each test then drives pi's buttons.
 * Dialogs::Script answers the confirmation question in advance and records every message shown.
 * The bookmark grid is read by extragrid_inlezen and gets its laagste_inschrijver row from row 1
 * of the result grid. The staff search reads a personnel database made in the data folder.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "advstringgrid.h"
#include "project/uitslag.h"
#include "projectinfo_fixture.h"
#include "systemlocale.h"

namespace {

// Row 0 is the header, so three bidders give a row count of 4 and fill rows 1 to 3 in the order
// given, because nothing here sorts them. Only the name, place and bid columns are set;
// uitslag::doorrekenen derives the rest.
void vulUitslag(GridModel& g, const QList<QStringList>& rijen) // name, place, bid; ranked already
{
    g.setRowCount(int(rijen.size()) + 1);
    for (int r = 0; r < rijen.size(); ++r) {
        g.setCell(uitslag::Naam, r + 1, rijen[r][0]);
        g.setCell(uitslag::Plaats, r + 1, rijen[r][1]);
        g.setCell(uitslag::Bedrag, r + 1, rijen[r][2]);
    }
    // This fills the number, difference and percentage columns, formatted with the locale. For
    // example, with 1000000 as the lowest bid, 1200000 gives a difference of 200.000 and 20,0
    // percent.
    uitslag::doorrekenen(g, SystemLocale::locale());
    // Row 1 gets a normal height, so the last check, which expects height 0 after every bidder is
    // deleted, starts from a visible row.
    g.setRowHeight(1, g.defaultRowHeight());
}

} // namespace

class TabbladenTest : public ProjectinfoTest {
protected:
    void SetUp() override
    {
        ProjectinfoTest::SetUp();
        SystemLocale::setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
        pi->Tag = 1;
    }
};

TEST_F(TabbladenTest, DeletingBiddersRecalculatesAndKeepsTypedBookmarkValues)
{
    // An extra bookmark "kavel" takes row 1 of the bookmark grid, which pushes the derived
    // laagste_inschrijver bookmark to row 2.
    algemeen("extra_velden", "kavel", "[leeg]");
    pi->extragrid_inlezen();
    // This typed value must survive the recalculation that follows each deletion.
    pi->extra->setCell(1, 1, "getypt");
    GridModel& g = pi->uitslag->model();
    vulUitslag(g, {{"Bouw A", "Zwolle", "950000"},
                   {"Eigen", "", "1000000"},
                   {"Bouw B", "Kampen", "1200000"}});

    // The own company, answered No: nothing changes.
    g.setCurrent(0, 2);
    // The own company's row has an empty place and gets its own question text. Answering No must
    // leave all four rows in place.
    Dialogs::Script::answer(Dialogs::Answer::No);
    pi->verwijderen_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages().last(),
              "weet U zeker dat U de uitslag van Uw eigen bedrijf wilt verwijderen?");
    EXPECT_EQ(g.rowCount(), 4);

    // The lowest bidder: the next one becomes row 1 and the third is measured against it.
    g.setCurrent(0, 1);
    // Deleting the 950000 bid makes the own company's 1000000 the lowest. Bouw B's 1200000 is then
    // 200000 above it, which is 20,0 percent.
    Dialogs::Script::answer(Dialogs::Answer::Yes);
    pi->verwijderen_buttonClick();
    EXPECT_EQ(Dialogs::Script::messages().last(),
              "weet U zeker dat U de uitslag van Bouw A uit Zwolle wilt verwijderen?");
    EXPECT_EQ(Dialogs::Script::shown().last().caption, "Vraag");
    ASSERT_EQ(g.rowCount(), 3);
    // Row 1 is the reference bid, so its difference and percentage are empty.
    const char* verwacht[][6] = {{"1", "Eigen", "", "", ""},
                                 {"2", "Bouw B", "Kampen", "200.000", "20,0"}};
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(g.cell(uitslag::Volgno, r), verwacht[r - 1][0]);
        EXPECT_EQ(g.cell(uitslag::Naam, r), verwacht[r - 1][1]);
        EXPECT_EQ(g.cell(uitslag::Plaats, r), verwacht[r - 1][2]);
        EXPECT_EQ(g.cell(uitslag::Verschil, r), verwacht[r - 1][3]);
        EXPECT_EQ(g.cell(uitslag::Percentage, r), verwacht[r - 1][4]);
    }
    // The bookmark of the lowest bidder follows; the typed value stays.
    const GridModel& e = pi->extra->model();
    EXPECT_EQ(e.cell(1, 1), "getypt");
    EXPECT_EQ(e.cell(0, 2), "laagste_inschrijver");
    // The value is "<name> uit <place>". With the own company's empty place, it keeps the trailing
    // space.
    EXPECT_EQ(e.cell(1, 2), "Eigen uit ");
    // The deletion changes only the grid. The profile file keeps its "[leeg]" placeholder.
    EXPECT_EQ(
        ProfileFile(f_s->algemene_instellingen).readString("extra_velden", "laagste_inschrijver"),
        "[leeg]");

    // Deleting the rest leaves the cleared grid.
    for (int i = 0; i < 2; ++i) {
        g.setCurrent(0, 1);
        Dialogs::Script::answer(Dialogs::Answer::Yes);
        pi->verwijderen_buttonClick();
    }
    // Deleting the last bidder leaves one blank row under the header instead of no rows. Its empty
    // number and zero height hide it.
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(uitslag::Naam, 1), "");
    EXPECT_EQ(g.cell(uitslag::Volgno, 1), "");
    EXPECT_EQ(g.rowHeight(1), 0);
}

TEST_F(TabbladenTest, BookmarkTabShowsTheLabelUntilThereIsABookmark)
{
    pi->extragrid_inlezen();
    // With no bidders there is no bookmark to show, so the grid is hidden and Label9 is shown in
    // its place.
    EXPECT_TRUE(pi->extra->isHidden());
    EXPECT_FALSE(pi->Label9->isHidden());

    vulUitslag(pi->uitslag->model(), {{"Jansen", "Zwolle", "100"}});
    // The grid is read again after the result is filled, so it picks up the new lowest bidder.
    pi->extragrid_inlezen();
    EXPECT_FALSE(pi->extra->isHidden());
    EXPECT_TRUE(pi->Label9->isHidden());
    EXPECT_EQ(pi->extra->cell(0, 1), "laagste_inschrijver");
    EXPECT_EQ(pi->extra->cell(1, 1), "Jansen uit Zwolle");
}

TEST_F(TabbladenTest, StaffSearchFillsTheGroupWithTheMobileNumber)
{
    LocalDatabase db;
    const QString pad = datapad("personeelsbestand.db");
    // This creates the personnel database with the table the inserts below fill.
    ASSERT_TRUE(databestanden::maak(databestanden::Database::Personeelsbestand, db, pad));
    ASSERT_TRUE(db.open(pad));
    const QVariantList rijen[] = {
        {"inkoper", "Zeger", "038-1", "06-2", "z@b.nl"},
        {"inkoper", "Anna", "038-2", "06-1", "a@b.nl"},
        {"uitvoerder", "Uko", "038-3", "06-3", "u@b.nl"},
        {"org. assistemt", "Olga", "", "06-4", ""},
        {"org. assistent", "Bram", "", "06-5", "b@b.nl"},
    };
    for (const QVariantList& r : rijen)
        sql(db, "insert into tabel (functie, naam, telefoon, mobiel, e_mail) values (?,?,?,?,?)",
            r);

    // This searches the "inkoper" function. The two matches are listed by name, which is not the
    // order they were inserted in.
    pi->ink_zoeken_button->click();
    ASSERT_FALSE(pi->personeel_zoekcombo->isHidden());
    ASSERT_EQ(pi->personeel_zoekcombo->count(), 2);
    EXPECT_EQ(pi->personeel_zoekcombo->itemText(0), "Anna");
    EXPECT_EQ(pi->personeel_zoekcombo->itemText(1), "Zeger");
    // Choosing an entry fills the name, the mobile number (not the telephone) and the email, then
    // closes the list.
    pi->personeel_zoekcomboClick(1);
    EXPECT_EQ(pi->Edit24P->text(), "Zeger");
    EXPECT_EQ(pi->Edit25P->text(), "06-2");
    EXPECT_EQ(pi->Edit26P->text(), "z@b.nl");
    EXPECT_TRUE(pi->personeel_zoekcombo->isHidden());

    // Both spellings of the assistant's function are found.
    pi->SpeedButton1->click();
    ASSERT_EQ(pi->personeel_zoekcombo->count(), 2);
    // The list is sorted by name, so index 0 is the alphabetically first assistant.
    pi->personeel_zoekcomboClick(0);
    EXPECT_EQ(pi->Edit27P->text(), "Bram");
    EXPECT_EQ(pi->Edit28P->text(), "06-5");

    // A second click while the list is open only closes it.
    pi->SpeedButton4->click();
    ASSERT_FALSE(pi->personeel_zoekcombo->isHidden());
    pi->SpeedButton4->click();
    EXPECT_TRUE(pi->personeel_zoekcombo->isHidden());
    // Closing the list without a choice leaves this group's name field empty.
    EXPECT_EQ(pi->Edit30P->text(), "");

    // No administrators were inserted, so the search shows an information message and leaves the
    // list closed.
    pi->SpeedButton5->click();
    EXPECT_EQ(Dialogs::Script::messages(), QStringList({"er zijn geen administratoren gevonden"}));
    EXPECT_EQ(Dialogs::Script::shown().last().caption, "Informatie");
    EXPECT_TRUE(pi->personeel_zoekcombo->isHidden());
}
