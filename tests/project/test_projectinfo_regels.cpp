/*
 * Tests the rules behind the project screen without any widget. These cover finding the base
 * folder from a database path and project name, filtering place names, filling and reading the
 * extra-bookmark grid, and placing the lowest-bidder bookmark. They also cover the tender-result
 * calculation with its number formatting and column widths. GridModel cells are addressed column
 * first, with row 0 as the fixed header.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "gridmodel.h"
#include "project/projectinfo_regels.h"
#include "project/uitslag.h"

using namespace projectinfo_regels;

// basismap gives the part of the path before the project's folder. An empty name, or a path that
// does not contain the name, gives "".
TEST(ProjectinfoRegels, BaseFolderOfTheProject)
{
    const struct {
        const char* pad;
        const char* naam;
        const char* basis;
    } gevallen[] = {
        {"/p/projecten/Villa/Villa.pdb", "Villa", "/p/projecten/"},
        // The name also occurs earlier in the path: the project's own folder decides.
        {"/p/projecten/pro/pro.pdb", "pro", "/p/projecten/"},
        {"/data/a/a.pdb", "a", "/data/"},
        // The folder carries the folder-safe name of a name with removed characters.
        {"/p/projecten/Villa 12/Villa 12.pdb", "Villa #12", "/p/projecten/"},
        // A folder of another name: the path up to the first occurrence of the name.
        {"/p/projecten/kopie van Villa/x.pdb", "Villa", "/p/projecten/kopie van "},
        {"/p/projecten/Andere/Andere.pdb", "Villa", ""},
        {"/p/projecten/Villa/Villa.pdb", "", ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(basismap(g.pad, g.naam), QString::fromUtf8(g.basis)) << g.pad << " / " << g.naam;
}

// Place and typed text are both passed through hoofdletters_az, which upper-cases only a to z, and
// a place matches when it contains the text. "ÉéND" therefore matches "Ééndorp", whose upper-cased
// form is "ÉéNDORP", while "éénd" becomes "ééND" and does not.
TEST(ProjectinfoRegels, PlacesMatchWithOnlyLettersAToZUpperCased)
{
    const QStringList plaatsen{"Zwolle",  "Amsterdam", "Zwolle-Zuid",
                               "Utrecht", "Ééndorp",   "Oosterwolde"};
    EXPECT_EQ(passende_plaatsen(plaatsen, "zwol"), QStringList({"Zwolle", "Zwolle-Zuid"}));
    EXPECT_EQ(passende_plaatsen(plaatsen, "WOL"),
              QStringList({"Zwolle", "Zwolle-Zuid", "Oosterwolde"}));
    // Accented letters are compared as they are.
    EXPECT_EQ(passende_plaatsen(plaatsen, "éénd"), QStringList());
    EXPECT_EQ(passende_plaatsen(plaatsen, "ÉéND"), QStringList({"Ééndorp"}));
    EXPECT_EQ(hoofdletters_az("aZ-éß1"), "AZ-éß1");
}

TEST(ProjectinfoRegels, ExtraBookmarksFromSettingsAndProject)
{
    GridModel g(2, 7);
    g.setFixedRows(1);
    g.setCell(0, 5, "oud");
    // One row is made per settings entry, in settings order, replacing the grid's old contents.
    // Values are taken from the project line with the same name. Project lines whose name is not
    // in the settings, or is blank, are dropped. The "[leeg]=x" entry gives an empty name with
    // value "x".
    extra_vullen(g, {"kavel=[leeg]", "bestek=B-12=a", "[leeg]=x", "architectenbureau="},
                 {"kavel~12", "bestek~B~13", "weg~kwijt", "  ~leeg", "architectenbureau"});
    ASSERT_EQ(g.rowCount(), 5);
    const char* verwacht[][2] = {
        {"kavel", "12"}, {"bestek", "B~13"}, {"", "x"}, {"architectenbureau", ""}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(g.cell(0, r), QString::fromUtf8(verwacht[r - 1][0])) << r;
        EXPECT_EQ(g.cell(1, r), QString::fromUtf8(verwacht[r - 1][1])) << r;
    }
    // extra_regels writes "name~value" only for rows with a name, so the nameless row is left out.
    EXPECT_EQ(extra_regels(g), QStringList({"kavel~12", "bestek~B~13", "architectenbureau~"}));

    // No settings: one empty data row.
    extra_vullen(g, {}, {"kavel~12"});
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(0, 1), "");
    EXPECT_EQ(g.cell(1, 1), "");
}

TEST(ProjectinfoRegels, LowestBidderBookmarkRow)
{
    struct Geval {
        QList<QStringList> rijen; // name, value from row 1
        int rij;                  // where the value lands
        int rijen_na;
    };
    // An existing laagste_inschrijver row is reused. Otherwise the value goes into the first empty
    // row after the last named one; in the second case that is row 4, not the gap at row 2.
    // Without such a row one row is appended.
    const Geval gevallen[] = {
        {{{"kavel", "1"}, {"laagste_inschrijver", "oud"}, {"", ""}}, 2, 4},
        {{{"kavel", "1"}, {"", ""}, {"bestek", "2"}, {"", ""}}, 4, 5},
        {{{"kavel", "1"}, {"bestek", "2"}}, 3, 4},
        {{{"", ""}}, 1, 2},
    };
    for (const Geval& geval : gevallen) {
        GridModel g(2, int(geval.rijen.size()) + 1);
        g.setFixedRows(1);
        for (int r = 0; r < geval.rijen.size(); ++r) {
            g.setCell(0, r + 1, geval.rijen[r][0]);
            g.setCell(1, r + 1, geval.rijen[r][1]);
        }
        laagste_inschrijver_zetten(g, "Jansen uit Zwolle");
        EXPECT_EQ(g.rowCount(), geval.rijen_na);
        EXPECT_EQ(g.cell(0, geval.rij), "laagste_inschrijver");
        EXPECT_EQ(g.cell(1, geval.rij), "Jansen uit Zwolle");
    }
}

namespace {

// Sets the column count and a fixed header row, then fills name, place and bid; the other columns
// stay empty for doorrekenen.
void vulUitslag(GridModel& g, const QList<QStringList>& bieders) // name, place, bid as typed
{
    g.setColCount(uitslag::kolommen);
    g.setRowCount(int(bieders.size()) + 1);
    g.setFixedRows(1);
    for (int r = 0; r < bieders.size(); ++r) {
        g.setCell(uitslag::Naam, r + 1, bieders[r][0]);
        g.setCell(uitslag::Plaats, r + 1, bieders[r][1]);
        g.setCell(uitslag::Bedrag, r + 1, bieders[r][2]);
    }
}

} // namespace

// doorrekenen sorts rows by bid, numbers them from 1, and fills difference and percentage against
// the lowest bid. For Eigen, 1000000 - 950000 = 50000 shows as "50.000" and 50000 / 950000 = 5.26%
// as "5,3". For Bouw A, 250000 / 950000 gives "26,3". The lowest row gets empty cells, so the
// stale "oud" is cleared.
TEST(Uitslag, RecalculationRanksByBidAndComputesDifferences)
{
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    GridModel g;
    vulUitslag(g, {{"Bouw A", "Zwolle", "1200000"},
                   {"Bouw B", "Kampen", "950000"},
                   {"Eigen", "", "1000000"}});
    g.setCell(uitslag::Verschil, 2, "oud");
    uitslag::doorrekenen(g, nl);
    const char* verwacht[][5] = {{"1", "Bouw B", "950000", "", ""},
                                 {"2", "Eigen", "1000000", "50.000", "5,3"},
                                 {"3", "Bouw A", "1200000", "250.000", "26,3"}};
    for (int r = 1; r <= 3; ++r) {
        const auto& v = verwacht[r - 1];
        EXPECT_EQ(g.cell(uitslag::Volgno, r), v[0]);
        EXPECT_EQ(g.cell(uitslag::Naam, r), v[1]);
        EXPECT_EQ(g.cell(uitslag::Bedrag, r), v[2]);
        EXPECT_EQ(g.cell(uitslag::Verschil, r), v[3]);
        EXPECT_EQ(g.cell(uitslag::Percentage, r), v[4]);
    }
    // The lowest bidder is its name and place joined by " uit ".
    EXPECT_EQ(uitslag::laagste_inschrijver(g), "Bouw B uit Kampen");

    // A lowest bid of 0 gives no percentage; the empty row of an empty result gets no number.
    GridModel nul;
    vulUitslag(nul, {{"A", "X", "0"}, {"B", "Y", "10"}});
    uitslag::doorrekenen(nul, nl);
    EXPECT_EQ(nul.cell(uitslag::Verschil, 2), "10");
    EXPECT_EQ(nul.cell(uitslag::Percentage, 2), "");
    GridModel leeg;
    vulUitslag(leeg, {{"", "", ""}});
    uitslag::doorrekenen(leeg, nl);
    EXPECT_EQ(leeg.cell(uitslag::Volgno, 1), "");
}

TEST(Uitslag, NumbersRoundHalvesToEven)
{
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    const struct {
        double waarde;
        int decimalen;
        const char* tekst;
    } gevallen[] = {{2.5, 0, "2"},    {3.5, 0, "4"},  {1234567.5, 0, "1.234.568"},
                    {0.25, 1, "0,2"}, {-0.4, 0, "0"}, {26.3157, 1, "26,3"}};
    for (const auto& g : gevallen)
        EXPECT_EQ(uitslag::getal_opmaken(g.waarde, g.decimalen, nl), g.tekst) << g.waarde;
}

TEST(Uitslag, ColumnWidthsFillTheGridExactly)
{
    // Whatever width is available, the six widths must add up to it exactly, the last two must
    // stay equal, and the third-to-first ratio must stay near that of the base widths.
    for (int beschikbaar : {400, 493, 517, 1000}) {
        const QList<int> w = uitslag::kolombreedtes({27, 133, 120, 80, 63, 68}, 70, beschikbaar);
        ASSERT_EQ(w.size(), 6);
        int som = 0;
        for (int b : w)
            som += b;
        EXPECT_EQ(som, beschikbaar);
        EXPECT_EQ(w[4], w[5]);
        EXPECT_NEAR(double(w[2]) / w[0], 120.0 / 27.0, 0.2);
    }
}
