/*
 * Exercises the planning tab Ttab_planningen and its period dialog Tf_vakantiedagen. The fixture
 * writes algemeen.dat, loads it with laden and then geladen, and opgeslagen saves into the same
 * file and returns the vakantiedagen lines. Dialogs are answered through
 * Dialogs::Script::setFormHandler, which fills the next shown dialog. The expected dates assume
 * today is 12 March 2025, as the last test checks.
 */
#include <QDateEdit>
#include <QLineEdit>

#include "advstringgrid.h"
#include "dialogs.h"
#include "profiel_fixture.h"
#include "settings/u_tab_planningen.h"
#include "settings/u_vakantiedagen.h"

namespace {

// Fills the period dialog when it is shown and presses "Invoeren".
void vulPeriode(const QString& naam, QDate start, QDate eind)
{
    // The handler is stored and called after this function returns, so it captures by value.
    Dialogs::Script::setFormHandler([=](QDialog* d) {
        auto* v = qobject_cast<Tf_vakantiedagen*>(d);
        v->omschrijving->setText(naam);
        v->startdatum->setDate(start);
        v->einddatum->setDate(eind);
        v->InvoerenClick();
        // The dialog's result becomes the outcome of showing it.
        return v->result();
    });
}

// Columns 0 to 2 of one row.
QStringList rij(const AdvStringGrid* g, int r)
{
    return {g->cell(0, r), g->cell(1, r), g->cell(2, r)};
}

} // namespace

class PlanningenTest : public ProfielTest {
protected:
    Ttab_planningen tab;
    void laad(const QByteArray& inhoud)
    {
        // laden reads the file before geladen runs, matching the order the screen expects.
        schrijf(pad("algemeen.dat"), inhoud);
        ProfileFile p(pad("algemeen.dat"));
        tab.laden(p);
        tab.geladen();
    }
    QStringList opgeslagen()
    {
        ProfileFile p(pad("algemeen.dat"));
        // A failed save fails the test before the section is read.
        EXPECT_TRUE(tab.opslaan(p));
        return p.readSection("vakantiedagen");
    }
};

TEST_F(PlanningenTest, PeriodStaysUnderItsYearAndIsStoredInTheStoredForm)
{
    // Dates on screen follow the locale; the file keeps dd-mm-yyyy for every year.
    SystemLocale::setShortDateFormat("M/d/yyyy");
    // The 2031 period is kept but not shown, because the tab opens on the current year.
    laad("[vakantiedagen]\r\n0=kerst~22-12-2031~02-01-2032~2031\r\n");
    EXPECT_EQ(tab.Edit4->text(), "2025");
    EXPECT_TRUE(tab.geen_perioden());

    tab.jaar_tonen(2018);
    vulPeriode("zomervakantie", QDate(2018, 7, 16), QDate(2018, 8, 3));
    tab.ToevoegenClick();
    EXPECT_EQ(rij(tab.bedr_dagen, 1), (QStringList{"zomervakantie", "7/16/2018", "8/3/2018"}));
    // Rows of other years are hidden by a zero height rather than removed.
    EXPECT_GT(tab.bedr_dagen->model().rowHeight(1), 0);

    tab.UpDown2Click(true);
    EXPECT_EQ(tab.Edit4->text(), "2019");
    EXPECT_TRUE(tab.geen_perioden());
    EXPECT_EQ(tab.bedr_dagen->model().rowHeight(1), 0);
    // Holidays are recomputed for the shown year: Easter 2019 falls on 21 April.
    EXPECT_EQ(tab.alg_dagen->cell(1, 3), "4/21/2019"); // Easter follows the year

    tab.UpDown2Click(false);
    EXPECT_EQ(rij(tab.bedr_dagen, 1), (QStringList{"zomervakantie", "7/16/2018", "8/3/2018"}));

    // The file keeps dd-mm-yyyy despite the M/d/yyyy display; the new period gets index 1 after
    // the 2031 one.
    EXPECT_EQ(opgeslagen(), (QStringList{"0=kerst~22-12-2031~02-01-2032~2031",
                                         "1=zomervakantie~16-07-2018~03-08-2018~2018"}));
    EXPECT_TRUE(Dialogs::Script::messages().isEmpty());
}

TEST_F(PlanningenTest, HolidaysOfTheYearAndTheCarnivalProposal)
{
    laad("");
    // Eleven rows are filled for an empty file.
    ASSERT_EQ(tab.alg_dagen->rowCount(), 11);
    // Column 2 holds the weekday; 27 April 2025 is a Sunday.
    EXPECT_EQ(rij(tab.alg_dagen, 5), (QStringList{"koningsdag", "27-04-2025", "zondag"}));
    EXPECT_EQ(rij(tab.alg_dagen, 10), (QStringList{"2e kerstdag", "26-12-2025", "vrijdag"}));

    QString titel, naam;
    QDate start, eind;
    Dialogs::Script::setFormHandler([&](QDialog* d) {
        auto* v = qobject_cast<Tf_vakantiedagen*>(d);
        titel = v->windowTitle();
        naam = v->omschrijving->text();
        start = v->startdatum->date();
        eind = v->einddatum->date();
        v->InvoerenClick();
        return v->result();
    });
    tab.CarnavalClick();
    EXPECT_EQ(titel, "carnaval invoeren");
    EXPECT_EQ(naam, "karnavalsvakantie");
    // The proposal for 2025 runs from Monday 3 to Wednesday 5 March.
    EXPECT_EQ(start, QDate(2025, 3, 3));
    EXPECT_EQ(eind, QDate(2025, 3, 5));
    EXPECT_EQ(opgeslagen(), QStringList{"0=karnavalsvakantie~03-03-2025~05-03-2025~2025"});
}

TEST_F(PlanningenTest, ChangeAndDeleteTheLastPeriodOfAYear)
{
    laad("[vakantiedagen]\r\n0=bouwvak~21-07-2025~08-08-2025~2025\r\n"
         "1=bouwvak~20-07-2026~07-08-2026~2026\r\n");
    vulPeriode("bouwvakantie", QDate(2025, 7, 21), QDate(2025, 8, 15));
    // Changes the period of the shown year, 2025, leaving the 2026 one alone.
    tab.WijzigenClick();
    EXPECT_EQ(rij(tab.bedr_dagen, 1), (QStringList{"bouwvakantie", "21-07-2025", "15-08-2025"}));

    tab.VerwijderenClick();
    EXPECT_TRUE(tab.geen_perioden());
    EXPECT_EQ(tab.bedr_dagen->model().rowHeight(1), 0);
    tab.VerwijderenClick(); // nothing shown: nothing happens
    tab.WijzigenClick();
    // Only the change request with no period shown gives this message; the empty delete is silent.
    EXPECT_EQ(Dialogs::Script::messages(),
              QStringList{"er zijn nog geen vakantie en/of vrije dagen ingevoerd"});
    // The remaining 2026 period is renumbered to index 0.
    EXPECT_EQ(opgeslagen(), QStringList{"0=bouwvak~20-07-2026~07-08-2026~2026"});
}

TEST_F(PlanningenTest, EntryDialogChecks)
{
    // Names sit in column 0, with row 0 as header; the current row is 2, bouwvak.
    GridModel grid(3, 3);
    grid.setFixedRows(1);
    grid.setCell(0, 0, "omschrijving");
    grid.setCell(0, 1, "pasen");
    grid.setCell(0, 2, "bouwvak");
    grid.setCurrent(0, 2);
    const struct {
        int mode;
        const char* naam;
        QDate start, eind;
        // Mode 0 adds a row, mode 1 also treats the header text as a taken name, and mode 2
        // changes the current row and only rejects names of other rows.
        const char* melding; // empty: accepted
    } gevallen[] = {
        {0, "  ", {2025, 5, 1}, {2025, 5, 2}, "U dient een omschrijving op te geven"},
        {0, "mei", {2025, 5, 2}, {2025, 5, 1}, "de einddatum vult voor de begindatum"},
        {0, "pasen", {2025, 5, 1}, {2025, 5, 2}, "deze omschrijving is al ingevoerd"},
        {1, "omschrijving", {2025, 5, 1}, {2025, 5, 2}, "deze omschrijving is al ingevoerd"},
        {2,
         "pasen",
         {2025, 5, 1},
         {2025, 5, 2},
         "deze omschrijving is al op een andere regel ingevoerd"},
        {2, "bouwvak", {2025, 5, 1}, {2025, 5, 2}, ""}, // its own row
        {0, "brugdag", {2025, 5, 2}, {2025, 5, 2}, ""}, // one day
    };
    for (const auto& g : gevallen) {
        Dialogs::Script::reset();
        const int rijen = grid.rowCount();
        Tf_vakantiedagen d(g.mode, &grid);
        d.omschrijving->setText(g.naam);
        d.startdatum->setDate(g.start);
        d.einddatum->setDate(g.eind);
        d.InvoerenClick();
        const QString melding = QString::fromUtf8(g.melding);
        EXPECT_EQ(Dialogs::Script::messages(),
                  melding.isEmpty() ? QStringList() : QStringList{melding})
            << g.naam;
        EXPECT_EQ(d.result(), melding.isEmpty() ? QDialog::Accepted : QDialog::Rejected) << g.naam;
        // An accepted mode 0 or 1 appends a row; mode 2 changes the row in place.
        const int verwacht = melding.isEmpty() && g.mode != 2 ? rijen + 1 : rijen;
        EXPECT_EQ(grid.rowCount(), verwacht) << g.naam;
        // Puts the current row back on bouwvak so each case starts from the same row.
        grid.setCurrent(0, 2);
    }
    EXPECT_EQ(grid.cell(0, 3), "brugdag");
    // A one-day period has equal start and end dates.
    EXPECT_EQ(grid.cell(1, 3), grid.cell(2, 3));
}

TEST_F(PlanningenTest, NewPeriodStartsTodayAndEndsTomorrow)
{
    GridModel grid(3, 2);
    Tf_vakantiedagen d(0, &grid);
    EXPECT_EQ(d.windowTitle(), "vakantie- vrije dag(en) invoeren");
    EXPECT_EQ(d.startdatum->date(), QDate(2025, 3, 12));
    EXPECT_EQ(d.einddatum->date(), QDate(2025, 3, 13));
}
