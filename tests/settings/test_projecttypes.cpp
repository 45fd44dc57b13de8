/*
 * Exercises Tf_projecttypes, the building types grid stored in bouwtypes.dba. SetUp creates a
 * fresh database before each test; open builds the screen over the shared s and calls
 * FormActivate, which fills the grid. The checkbox in column 0 marks the one default type, and
 * rijen shows it as a leading "*". opgeslagen reads the table back as "standaard|bouwtype", so
 * tests compare grid order with stored order.
 */
#include <QLineEdit>
#include <QTest>

#include "advstringgrid.h"
#include "instellingen_fixture.h"
#include "localdatabase.h"
#include "settings/databestanden.h"
#include "settings/u_projecttypes.h"

using Dialogs::Script;

namespace {

// Expected for both adding and inserting while an empty row exists.
const QString legeRegelGebruiken =
    "Er is nog een lege invoerregel aanwezig\n\rU dient deze eerst te gebruiken of te verwijderen";

} // namespace

class ProjecttypesTest : public InstellingenTest {
protected:
    std::unique_ptr<Tf_projecttypes> scherm;

    void SetUp() override
    {
        InstellingenTest::SetUp();
        start();
        LocalDatabase db;
        ASSERT_TRUE(databestanden::maak(databestanden::Database::Bouwtypesbestand, db,
                                        data("bouwtypes.dba")));
    }
    void TearDown() override
    {
        // The screen was built over s, so it is destroyed before the base teardown.
        scherm.reset();
        InstellingenTest::TearDown();
    }
    Tf_projecttypes& open()
    {
        scherm = std::make_unique<Tf_projecttypes>(s.get());
        // FormActivate loads the rows; the grid is empty until it runs.
        scherm->FormActivate();
        return *scherm;
    }
    GridModel& grid() { return scherm->grid->model(); }
    // Each data row as "name" with "*" before the default.
    QStringList rijen()
    {
        QStringList uit;
        // Starts at row 1 to skip the header.
        for (int r = 1; r < grid().rowCount(); ++r)
            uit.append((grid().checkBoxState(0, r) ? "*" : "") + grid().cell(1, r));
        return uit;
    }
    QStringList opgeslagen()
    {
        return Sqlite(data("bouwtypes.dba")).rijen("select standaard, bouwtype from bouwtypes");
    }
};

TEST_F(ProjecttypesTest, FreshDatabaseShowsTheSixTypesWithTheDefaultChecked)
{
    Tf_projecttypes& f = open();
    EXPECT_EQ(rijen(), QStringList({"*nieuwbouw", "verbouw", "restauratie", "woningbouw",
                                    "industriebouw", "hallenbouw"}));
    EXPECT_EQ(f.grid->cell(1, 0), "bouwtype");
    EXPECT_EQ(f.grid->row(), 1);
    // The cursor starts in the name column of the first type.
    EXPECT_EQ(f.grid->col(), 1);
    // The shared connection stays on the building-types database.
    EXPECT_EQ(s->ACRDatabase1->fileName(), data("bouwtypes.dba"));
}

TEST_F(ProjecttypesTest, CheckingABoxMakesThatRowTheOnlyDefault)
{
    Tf_projecttypes& f = open();
    // Checking row 3 clears the other boxes and moves the cursor there.
    f.gridCheckBoxClick(3);
    EXPECT_EQ(rijen(), QStringList({"nieuwbouw", "verbouw", "*restauratie", "woningbouw",
                                    "industriebouw", "hallenbouw"}));
    EXPECT_EQ(f.grid->row(), 3);
    EXPECT_TRUE(Script::messages().isEmpty());

    f.toevoegen_buttonClick();
    f.gridCheckBoxClick(7);
    // The new row 7 is empty and cannot be made default.
    EXPECT_EQ(Script::messages(), QStringList{"U kunt een lege bouwtyperegel niet selecteren"});
    EXPECT_EQ(Script::shown().first().caption, "informatie");
    // The refused click has still cleared the former default, so no row is checked.
    EXPECT_FALSE(rijen().join("").contains('*'));

    // A click on the box itself goes through the same road; typing never changes the box.
    f.resize(500, 400);
    f.show();
    const QPoint vak = f.grid->cellRect(0, 2).center() - f.grid->viewport()->pos();
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, vak);
    EXPECT_TRUE(grid().checkBoxState(0, 2));
    EXPECT_EQ(rijen().join("").count('*'), 1);
}

TEST_F(ProjecttypesTest, AddingInsertingAndDeletingRows)
{
    Tf_projecttypes& f = open();
    f.grid->setCurrent(1, 3);
    // Inserting at row 3 puts a new row with a checkbox there.
    f.tussenvoegen_buttonClick();
    EXPECT_EQ(f.grid->row(), 3);
    EXPECT_TRUE(grid().hasCheckBox(0, 3));
    grid().setCell(1, 3, "utiliteitsbouw");
    f.toevoegen_buttonClick();
    // Adding appends after the last row, here row 8.
    EXPECT_EQ(f.grid->row(), 8);
    // An empty row must be used first; every empty row is pointed out.
    f.grid->setCurrent(1, 2);
    f.toevoegen_buttonClick();
    f.tussenvoegen_buttonClick();
    EXPECT_EQ(Script::messages(), QStringList({legeRegelGebruiken, legeRegelGebruiken}));
    // The cursor jumps to the empty row for each refusal, and no row is added.
    EXPECT_EQ(f.grid->row(), 8);
    EXPECT_EQ(grid().rowCount(), 9);

    Script::reset();
    f.grid->setCurrent(1, 1);
    f.verwijderen_buttonClick();
    EXPECT_EQ(Script::messages(),
              QStringList{"U kunt een geselecteerde bouwtyperegel niet verwijderen"});
    // The default row stays; uncheck it first to delete it.
    EXPECT_EQ(grid().cell(1, 1), "nieuwbouw");

    f.grid->setCurrent(1, 8);
    f.verwijderen_buttonClick();
    f.grid->setCurrent(1, 2);
    f.verwijderen_buttonClick();
    // Deleting row 8 removes the empty row, and row 2 removes verbouw.
    EXPECT_EQ(rijen(), QStringList({"*nieuwbouw", "utiliteitsbouw", "restauratie", "woningbouw",
                                    "industriebouw", "hallenbouw"}));

    // The last data row is only emptied.
    grid().setCheckBoxState(0, 1, false);
    for (int i = 0; i < 6; ++i) {
        f.grid->setCurrent(1, 1);
        f.verwijderen_buttonClick();
    }
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(grid().cell(1, 1), "");
}

TEST_F(ProjecttypesTest, SaveWritesTheRowsInGridOrderAndCloses)
{
    Tf_projecttypes& f = open();
    f.grid->setCurrent(1, 2);
    f.tussenvoegen_buttonClick();
    grid().setCell(1, 2, "dak \"plat\"");
    // Checking row 7 after row 4 leaves hallenbouw as the only default.
    f.gridCheckBoxClick(4);
    f.gridCheckBoxClick(7); // hallenbouw
    ASSERT_TRUE(f.opslaan_buttonClick());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(opgeslagen(),
              QStringList({"0|nieuwbouw", "0|dak #@plat#@", "0|verbouw", "0|restauratie",
                           "0|woningbouw", "0|industriebouw", "1|hallenbouw"}));

    scherm.reset();
    open();
    EXPECT_EQ(grid().cell(1, 2), "dak \"plat\"");
    EXPECT_TRUE(grid().checkBoxState(0, 7));

    // With no box checked every type is stored with "0".
    grid().setCheckBoxState(0, 7, false);
    ASSERT_TRUE(scherm->opslaan_buttonClick());
    EXPECT_EQ(Sqlite(data("bouwtypes.dba"))
                  .rijen("select standaard from bouwtypes where standaard <> '0'"),
              QStringList());
}

// A name of spaces counts as empty: the save is refused, the cursor moves to row 4 and the six
// stored rows remain.
TEST_F(ProjecttypesTest, EmptyRowRefusesTheSave)
{
    Tf_projecttypes& f = open();
    f.grid->setCurrent(1, 4);
    f.tussenvoegen_buttonClick();
    grid().setCell(1, 4, "   ");
    f.grid->setCurrent(1, 1);
    EXPECT_FALSE(f.opslaan_buttonClick());
    EXPECT_EQ(Script::messages(),
              QStringList{"Er is nog een lege invoerregel aanwezig\n\rU dient deze eerst te "
                          "verwijderen voordat U de bouwtyps kunt opslaan"});
    EXPECT_EQ(f.grid->row(), 4);
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(opgeslagen().size(), 6);
}

// The trigger aborts the insert of 'fout' partway through the save.
TEST_F(ProjecttypesTest, FailedSaveKeepsTheOldList)
{
    const QStringList oud = opgeslagen();
    // A database that refuses one of the new rows halfway through the save.
    Sqlite(data("bouwtypes.dba"))
        .rijen("CREATE TRIGGER weiger BEFORE INSERT ON bouwtypes WHEN NEW.bouwtype = 'fout' "
               "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
    Tf_projecttypes& f = open();
    grid().setCell(1, 2, "kantoren");
    f.grid->setCurrent(1, 6);
    f.toevoegen_buttonClick();
    grid().setCell(1, 7, "fout");
    EXPECT_FALSE(f.opslaan_buttonClick());
    ASSERT_EQ(Script::shown().size(), 1);
    EXPECT_EQ(Script::shown().first().caption, "Foutmelding");
    EXPECT_TRUE(Script::messages().first().contains("geweigerd"));
    EXPECT_NE(f.result(), QDialog::Accepted);
    // The whole list is kept, including the rows before the refused one.
    EXPECT_EQ(opgeslagen(), oud);

    // Once the row is put right the same screen saves.
    grid().setCell(1, 7, "goed");
    ASSERT_TRUE(f.opslaan_buttonClick());
    EXPECT_EQ(opgeslagen().size(), 7);
    // The second row is now the renamed one.
    EXPECT_EQ(opgeslagen().at(1), "0|kantoren");
}

TEST_F(ProjecttypesTest, NamesAreCutToTheColumnWidth)
{
    Tf_projecttypes& f = open();
    f.grid->setCurrent(1, 2);
    f.grid->showEditor();
    QLineEdit* editor = f.grid->inplaceEditor();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, QString(45, 'a'));
    // Typing stops at maxLengte characters.
    EXPECT_EQ(editor->text().size(), Tf_projecttypes::maxLengte);
    // Text that arrives at once (a paste) is cut when the edit ends.
    editor->setText(QString(50, 'b'));
    f.grid->hideEditor(true);
    // The 50 pasted characters are cut to 40 when the editor closes.
    EXPECT_EQ(grid().cell(1, 2), QString(40, 'b'));
}
