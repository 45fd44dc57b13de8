/*
 * Tests the tekst helpers: quote escaping, cleaning of names and paths, conversion both ways
 * between the stored dd-MM-yyyy date and the system short format, and the list of allowed date
 * formats.
 */
#include <gtest/gtest.h>

#include "common/tekst_datum.h"

using namespace tekst;

TEST(QuoteEscaping, RoundTripAndStoredMarker)
{
    const QString typed = QStringLiteral("het \"nieuwe\" werk");
    // Each double quote is stored as "#@", and herstelde turns each "#@" back into a quote.
    EXPECT_EQ(schone(typed), QStringLiteral("het #@nieuwe#@ werk"));
    EXPECT_EQ(herstelde(schone(typed)), typed);
    EXPECT_EQ(schone(QString()), QString());
    EXPECT_EQ(herstelde(QString()), QString());
    // A user text that itself holds the marker comes back with a quote in its place.
    EXPECT_EQ(herstelde(schone(QStringLiteral("a#@b"))), QStringLiteral("a\"b"));
}

TEST(NameCleaning, RemovesForbiddenCharactersAndTrims)
{
    // Colons, slashes and "#" are removed, outer whitespace is trimmed and inner spaces stay.
    EXPECT_EQ(windowsnaam(QStringLiteral(" Bouw: fase 1/2 #3 ")), QStringLiteral("Bouw fase 12 3"));
    EXPECT_EQ(windowsnaam(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j#k")),
              QStringLiteral("abcdefghijk"));
    EXPECT_EQ(windowsnaam(QStringLiteral("\t villa \r\n")), QStringLiteral("villa"));
}

TEST(PathCleaning, DoubledSeparators)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"(C:\data\\projecten)", R"(C:\data\projecten)"},
        {R"(\\server\share\\x)", R"(\\server\share\\x)"},
        {"/home//piet///x", "/home/piet/x"},
        {R"(C:\\\a)", R"(C:\a)"},
    };
    // A run of one separator collapses to one, as with the three backslashes after "C:". A path
    // starting with two backslashes comes back unchanged, its inner doubled backslash included.
    for (const Case& c : cases)
        EXPECT_EQ(geschoonde(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(DateConversion, StoredToSystemFormats)
{
    struct Case {
        const char* format;
        const char* stored;
        const char* plain;
        const char* full;
    } cases[] = {
        {"d-M-yyyy", "05-03-2024", "5-3-2024", "05-03-2024"},
        {"dd/MM/yyyy", "05-03-24", "05/03/2024", "05/03/2024"},
        {"yyyy-MM-dd", "05-03-2024", "2024-03-05", "2024-03-05"},
        {"M/d/yy", "05-03-2024", "3/5/24", "03/05/24"},
        {"dd-MM-yyyy", "15-12-2026", "15-12-2026", "15-12-2026"},
        {"d-M-yyyy", "10-11-2024", "10-11-2024", "10-11-2024"},
    };
    // "plain" follows the format as written and "full" pads day and month: under "M/d/yy", stored
    // "05-03-2024" gives "3/5/24" and "03/05/24". A stored two-digit year "24" comes out as 2024.
    for (const Case& c : cases) {
        const QString f = QString::fromUtf8(c.format);
        EXPECT_EQ(converteer_naar_systemdatum(c.stored, f), QString::fromUtf8(c.plain)) << c.format;
        EXPECT_EQ(converteer_vol_naar_systemdatum(c.stored, f), QString::fromUtf8(c.full))
            << c.format;
    }
}

TEST(DateConversion, SystemToStored)
{
    struct Case {
        const char* format;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"d-M-yyyy", "5-3-2024", "05-03-2024"},
        {"M/d/yy", "3/5/24", "05-03-2024"},
        {"yyyy-MM-dd", "2024-03-05", "05-03-2024"},
        {"dd/MM/yyyy", " 05 / 03 / 2024 ", "05-03-2024"},
    };
    // Spaces around the parts are tolerated, as " 05 / 03 / 2024 " shows.
    for (const Case& c : cases)
        EXPECT_EQ(convert_naar_pellastodatum(c.typed, c.format), QString::fromUtf8(c.stored))
            << c.format;
}

TEST(DateConversion, UnconvertibleTextGivesEmptyResult)
{
    // A missing or one-digit year, or blank input, gives an empty string rather than a partial
    // date.
    for (const char* in : {"", "05-03", "5-3-2", "  "}) {
        EXPECT_EQ(converteer_naar_systemdatum(in, "dd-MM-yyyy"), QString()) << in;
        EXPECT_EQ(converteer_vol_naar_systemdatum(in, "dd-MM-yyyy"), QString()) << in;
    }
    for (const char* in : {"", "05-03", "20240305"})
        EXPECT_EQ(convert_naar_pellastodatum(in, "dd-MM-yyyy"), QString()) << in;
}

TEST(DateFormatCheck, AcceptedAndRefused)
{
    for (const char* f : {"d-M-yyyy", "dd-MM-yyyy", "dd/MM/yy", "M/d/yyyy", "yyyy-MM-dd"})
        EXPECT_TRUE(datumformaat_toegestaan(f)) << f;
    // Refused formats: a dot separator, a three- or one-letter year, "ddd" and a month name.
    for (const char* f : {"dd.MM.yyyy", "d-M-yyy", "M/d/y", "ddd-MM-yyyy", "d MMM yyyy"})
        EXPECT_FALSE(datumformaat_toegestaan(f)) << f;
}
