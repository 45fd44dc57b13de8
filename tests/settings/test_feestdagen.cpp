/*
 * Tests the holiday helpers: GetEasterDate for single years, nederlandse_feestdagen appending the
 * ten Dutch holidays of a year to a THolidayTable, and the carnival start and end dates. They also
 * cover vacation periods stored in the "vakantiedagen" section of a profile file, as four
 * "~"-separated fields per entry.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "profilefile.h"
#include "settings/feestdagen.h"

// The cases include 22 March and 25 April, the earliest and latest possible Easter Sundays, and
// the century years 2000 and 2100.
TEST(Feestdagen, EasterSunday)
{
    const struct {
        int jaar;
        QDate pasen;
    } gevallen[] = {
        {2016, {2016, 3, 27}}, {2024, {2024, 3, 31}},
        {2025, {2025, 4, 20}}, {2038, {2038, 4, 25}}, // latest possible date
        {1818, {1818, 3, 22}},                        // earliest possible date
        {2000, {2000, 4, 23}}, {2100, {2100, 3, 28}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(GetEasterDate(g.jaar), g.pasen) << g.jaar;
}

TEST(Feestdagen, TheTenHolidaysOf2025InOrder)
{
    THolidayTable tabel;
    // Adds an entry before filling the table, to show that nederlandse_feestdagen appends and does
    // not clear. That is why the table holds 1 + 10 = 11 entries.
    AddHoliday(tabel, QDate(2025, 1, 2), "bestaand"); // appended after what is there
    nederlandse_feestdagen(2025, tabel);
    const struct {
        const char* naam;
        QDate datum;
        const char* dag;
    } verwacht[] = {
        {"nieuwjaar", {2025, 1, 1}, "woensdag"},
        {"goede vrijdag", {2025, 4, 18}, "vrijdag"},
        {"pasen", {2025, 4, 20}, "zondag"},
        {"paasmaandag", {2025, 4, 21}, "maandag"},
        {"koningsdag", {2025, 4, 27}, "zondag"}, // stays on the 27th, also on a Sunday
        {"hemelvaartsdag", {2025, 5, 29}, "donderdag"},
        {"1e pinksterdag", {2025, 6, 8}, "zondag"},
        {"2e pinksterdag", {2025, 6, 9}, "maandag"},
        {"1e kerstdag", {2025, 12, 25}, "donderdag"},
        {"2e kerstdag", {2025, 12, 26}, "vrijdag"},
    };
    ASSERT_EQ(tabel.size(), 11);
    EXPECT_EQ(tabel[0].Name, "bestaand");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tabel[i + 1].Name, verwacht[i].naam);
        EXPECT_EQ(tabel[i + 1].Date, verwacht[i].datum) << verwacht[i].naam;
        EXPECT_EQ(weekdagnaam(tabel[i + 1].Date), verwacht[i].dag) << verwacht[i].naam;
    }
}

// Carnival ends on Ash Wednesday, 46 days before Easter. For 2025, Easter on 20 April minus 46
// days is 5 March, and the Monday two days earlier is 3 March.
TEST(Feestdagen, CarnivalRunsFromTheMondayBeforeAshWednesday)
{
    EXPECT_EQ(carnaval_start(2025), QDate(2025, 3, 3));
    EXPECT_EQ(carnaval_eind(2025), QDate(2025, 3, 5));
    for (int jaar : {2016, 2024, 2038}) {
        EXPECT_EQ(carnaval_start(jaar).dayOfWeek(), Qt::Monday) << jaar;
        EXPECT_EQ(carnaval_eind(jaar).dayOfWeek(), Qt::Wednesday) << jaar;
    }
}

TEST(Feestdagen, PeriodsInTheProfileFile)
{
    QTemporaryDir map;
    const QString bestand = map.filePath("algemeen.dat");
    {
        ProfileFile p(bestand);
        p.writeString("vakantiedagen", "7", "zomervakantie~17-07-2017~04-08-2017~2017");
        p.writeString("vakantiedagen", "3", "half"); // fewer separators: partial cells
    }
    const ProfileFile p(bestand);
    // Periods come back in the order they stand in the file (key 7, then key 3), not sorted by
    // key. An entry with fewer fields fills the missing ones with empty strings.
    const QList<Vakantieperiode> gelezen = vakantiedagen_lezen(p);
    ASSERT_EQ(gelezen.size(), 2);
    EXPECT_EQ(gelezen[0], (Vakantieperiode{"zomervakantie", "17-07-2017", "04-08-2017", "2017"}));
    EXPECT_EQ(gelezen[1], (Vakantieperiode{"half", "", "", ""}));

    ProfileFile schrijf(bestand);
    // Writing replaces the section. The empty period in the middle is left out, the rest are
    // renumbered from 0, and a partial period is written with all three separators.
    ASSERT_TRUE(vakantiedagen_schrijven(schrijf, {gelezen[0], Vakantieperiode{}, gelezen[1]}));
    EXPECT_EQ(schrijf.readSection("vakantiedagen"),
              (QStringList{"0=zomervakantie~17-07-2017~04-08-2017~2017", "1=half~~~"}));
}
