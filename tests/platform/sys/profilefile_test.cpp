/*
 * Exercises ProfileFile, a store of named sections holding key=value lines, against real files in
 * a temporary directory. The fixture writes raw bytes to disk, opens ProfileFile objects on that
 * path and compares the bytes afterwards. Each test therefore pins down both what reads return and
 * the exact text a write leaves behind: CRLF line ends, UTF-8, and where added, replaced and
 * removed lines end up. Several tests open a second ProfileFile on the same path to check what a
 * later reader sees.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "profilefile.h"

namespace {

class ProfileFileTest : public testing::Test {
protected:
    // Every helper builds its paths inside dir, so a temporary directory that failed to appear
    // would make all later assertions meaningless; stopping here gives one clear failure.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The default name is the file most tests use; passing another name addresses a second file in
    // the same directory.
    QString path(const QString& name = QStringLiteral("profiel.dat")) const
    {
        return dir.filePath(name);
    }
    // Opening WriteOnly truncates earlier content, so a test fully controls the line ends and
    // encoding ProfileFile must cope with. A failing ASSERT_TRUE in this void helper returns only
    // from the helper, not from the calling test.
    void writeBytes(const QByteArray& bytes, const QString& name = QStringLiteral("profiel.dat"))
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened yields an empty array, so an expectation of "" cannot tell a
    // missing file from an empty one.
    QByteArray bytesOnDisk(const QString& name = QStringLiteral("profiel.dat")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // QTemporaryDir deletes the directory and its contents when the fixture is destroyed, so no
    // test sees another test's file.
    QTemporaryDir dir;
};

// On a missing path ProfileFile behaves as an empty store: reads give the default, there are no
// sections, and erasing reports success without creating the file. Only the first real write
// creates it, and the expected bytes show CRLF line ends and no trailing blank line.
TEST_F(ProfileFileTest, MissingFileReadsEmptyAndFirstWriteCreatesIt)
{
    ProfileFile ini(path());
    EXPECT_EQ(ini.fileName(), path());
    EXPECT_EQ(ini.readString("lokaal", "profielmap", "standaard"), "standaard");
    EXPECT_TRUE(ini.readSectionNames().isEmpty());
    EXPECT_TRUE(ini.eraseSection("lokaal")); // nothing to erase: no file appears
    EXPECT_FALSE(QFile::exists(path()));

    ASSERT_TRUE(ini.writeString("lokaal", "profielmap", "/data/profiel"));
    EXPECT_EQ(bytesOnDisk(), "[lokaal]\r\nprofielmap=/data/profiel\r\n");
}

// Lookups ignore case in both section and key. A write to an existing key keeps the spelling
// already in the file (MaxProjecten stays so), while a new key takes the spelling passed in
// (menuhoogte). The file was written with LF, yet every line ends in CRLF after the write, so a
// save rewrites the whole text with its own line ends.
TEST_F(ProfileFileTest, NamesMatchWithoutRegardToCaseAndKeepTheirSpelling)
{
    writeBytes("[lokaal]\nprofielmap=/p\nMaxProjecten=5\n");
    ProfileFile ini(path());
    EXPECT_EQ(ini.readString("LOKAAL", "ProfielMap"), "/p");
    EXPECT_EQ(ini.readInteger("Lokaal", "maxprojecten", 3), 5);
    EXPECT_TRUE(ini.valueExists("Lokaal", "MAXPROJECTEN"));
    EXPECT_FALSE(ini.valueExists("lokaal", "menuhoogte"));

    ASSERT_TRUE(ini.writeInteger("Lokaal", "maxprojecten", 7));
    ASSERT_TRUE(ini.writeInteger("Lokaal", "menuhoogte", 1));
    EXPECT_EQ(bytesOnDisk(), "[lokaal]\r\nprofielmap=/p\r\nMaxProjecten=7\r\nmenuhoogte=1\r\n");
    // Section names come back as spelled on disk, not as spelled in any of the calls.
    EXPECT_EQ(ini.readSectionNames(), QStringList{"lokaal"});
}

// Traces the layout rules: a new key goes after the last entry of its section, before the blank
// separator line; a replaced key keeps its position; a deleted key's line disappears; a new
// section is appended at the end of the file. The leading comment line survives untouched.
TEST_F(ProfileFileTest, OrderAfterAddReplaceDeleteAndErase)
{
    writeBytes("; algemene instellingen\r\n"
               "[emails]\r\n0=a\r\n1=b\r\n\r\n"
               "[standaardprofiel_projecten]\r\nA=/a.pdb\r\nB=/b.pdb\r\n\r\n"
               "[kleuren]\r\nselectiekleur=clyellow\r\n");
    ProfileFile ini(path());
    ASSERT_TRUE(ini.writeString("emails", "2", "c")); // new: after the last entry
    ASSERT_TRUE(ini.writeString("EMAILS", "0", "z")); // existing: stays in place
    ASSERT_TRUE(ini.deleteKey("emails", "1"));
    ASSERT_TRUE(ini.writeString("nieuw", "x", "1")); // new section at the end
    EXPECT_EQ(ini.readSection("emails"), (QStringList{"0=z", "2=c"}));
    EXPECT_EQ(ini.readSectionKeys("Emails"), (QStringList{"0", "2"}));

    // Erasing removes the header, its entries and the blank line after them, so kleuren moves up
    // right behind the emails section.
    ASSERT_TRUE(ini.eraseSection("Standaardprofiel_Projecten"));
    EXPECT_FALSE(ini.sectionExists("standaardprofiel_projecten"));
    EXPECT_TRUE(ini.readSection("standaardprofiel_projecten").isEmpty());
    // Rebuilding an erased list writes it anew in the order given.
    ASSERT_TRUE(ini.writeString("standaardprofiel_projecten", "B", "/b.pdb"));
    ASSERT_TRUE(ini.writeString("standaardprofiel_projecten", "A", "/a.pdb"));
    // Keys come back in file order, B before A, not sorted.
    EXPECT_EQ(ini.readSection("standaardprofiel_projecten"), (QStringList{"B=/b.pdb", "A=/a.pdb"}));

    // The rebuilt section is appended after nieuw rather than put back where it was, and each
    // appended section is preceded by one empty line, which is why kleuren now has a blank line
    // after it.
    EXPECT_EQ(bytesOnDisk(), "; algemene instellingen\r\n"
                             "[emails]\r\n0=z\r\n2=c\r\n\r\n"
                             "[kleuren]\r\nselectiekleur=clyellow\r\n\r\n"
                             "[nieuw]\r\nx=1\r\n\r\n"
                             "[standaardprofiel_projecten]\r\nB=/b.pdb\r\nA=/a.pdb\r\n");
    EXPECT_EQ(ini.readSectionNames(),
              (QStringList{"emails", "kleuren", "nieuw", "standaardprofiel_projecten"}));
}

// A value is everything after the first '=', so '=', '#', ';' and brackets inside a value, and
// brackets inside a section name, survive a write and a read. The 5000 extra characters check that
// long lines are not cut. Surrounding spaces are trimmed on read, and an empty value still counts
// as present.
TEST_F(ProfileFileTest, ValuesAreEverythingAfterTheFirstEqualsSignTrimmed)
{
    const QString layout = "blad#hoofding=1#tabel#~@#^&*[x]|,;" + QString(5000, 'L');
    ProfileFile ini(path());
    ASSERT_TRUE(ini.writeString("doc@#^&*offerte [2]", "layout", layout));
    ASSERT_TRUE(ini.writeString("verbindingswoorden", "en", "  X en X  "));
    ASSERT_TRUE(ini.writeString("leeg", "waarde", ""));

    // A second instance has to read the file anew, so these checks go through the bytes on disk
    // rather than any state held by ini.
    ProfileFile again(path());
    EXPECT_EQ(again.readString("DOC@#^&*OFFERTE [2]", "layout"), layout);
    EXPECT_EQ(again.readSection("doc@#^&*offerte [2]"), QStringList{"layout=" + layout});
    EXPECT_EQ(again.readString("verbindingswoorden", "en"), "X en X");
    EXPECT_EQ(again.readString("leeg", "waarde", "default"), "");
    EXPECT_TRUE(again.valueExists("leeg", "waarde"));

    // Spaces around names and "=" in a hand-written file.
    writeBytes("  [ sectie ]  \n  sleutel  =  a = b  \n");
    // Spaces around and inside the brackets and around the first '=' are dropped; the second '='
    // stays part of the value, giving "a = b".
    EXPECT_EQ(ProfileFile(path()).readString("sectie", "sleutel"), "a = b");
}

// readInteger accepts decimal with a sign, hex written with '$' or '0x', and surrounding spaces;
// trailing text, a comma, an empty value and a number past int range all give the default.
// readBool treats any integer other than 0 as true and falls back to the default for text, as
// btekst with both defaults shows.
TEST_F(ProfileFileTest, IntegersAndBooleans)
{
    writeBytes("[w]\r\n"
               "dec=42\r\nneg=-7\r\nhex=$1F\r\nhex2=0x10\r\nkleur=$00FFFF00\r\nspaced= 12 \r\n"
               "tekst=abc\r\nhalf=12abc\r\nkomma=1,5\r\nleeg=\r\nteGroot=99999999999\r\n"
               "b0=0\r\nb1=1\r\nb2=2\r\nbneg=-1\r\nbtekst=true\r\n");
    ProfileFile ini(path());
    struct IntCase {
        const char* key;
        int expected;
    };
    const IntCase ints[] = {{"dec", 42},    {"neg", -7},         {"hex", 31},
                            {"hex2", 16},   {"kleur", 0xFFFF00}, {"spaced", 12},
                            {"tekst", -99}, {"half", -99},       {"komma", -99},
                            {"leeg", -99},  {"teGroot", -99},    {"ontbreekt", -99}};
    // The key is streamed into the failure message so a failing row can be identified.
    for (const IntCase& c : ints)
        EXPECT_EQ(ini.readInteger("w", c.key, -99), c.expected) << c.key;

    struct BoolCase {
        const char* key;
        bool def;
        bool expected;
    };
    const BoolCase bools[] = {{"b0", true, false},      {"b1", false, true},
                              {"b2", false, true},      {"bneg", false, true},
                              {"btekst", false, false}, {"btekst", true, true},
                              {"ontbreekt", true, true}};
    for (const BoolCase& c : bools)
        EXPECT_EQ(ini.readBool("w", c.key, c.def), c.expected) << c.key << " def " << c.def;

    // Booleans are written as "0" and "1", replacing an existing value in place.
    ASSERT_TRUE(ini.writeBool("w", "b2", false));
    ASSERT_TRUE(ini.writeBool("w", "nieuw", true));
    EXPECT_EQ(ini.readString("w", "b2"), "0");
    EXPECT_EQ(ini.readString("w", "nieuw"), "1");
}

// Bytes that are not valid UTF-8 are read as Windows-1252, here 0xE9 and 0x80. The first write
// re-encodes the whole file as UTF-8 with CRLF, and a fresh reader then takes it as UTF-8, so the
// text survives the conversion.
TEST_F(ProfileFileTest, Windows1252FileIsReadAndRewrittenAsUtf8)
{
    // "café" with 0xE9 and "€ 5" with 0x80, LF line ends, as the earlier version wrote them.
    writeBytes(QByteArray("[bedrijfsgegevens]\nbedrijfsnaam=Caf\xE9 Bouw\nprijs=\x80 5\n"));
    ProfileFile ini(path());
    EXPECT_EQ(ini.readString("bedrijfsgegevens", "bedrijfsnaam"), QString::fromUtf8("Café Bouw"));
    EXPECT_EQ(ini.readString("bedrijfsgegevens", "prijs"), QString::fromUtf8("€ 5"));

    ASSERT_TRUE(ini.writeString("bedrijfsgegevens", "plaats", QString::fromUtf8("Zoë")));
    EXPECT_EQ(bytesOnDisk(), QString::fromUtf8("[bedrijfsgegevens]\r\nbedrijfsnaam=Café Bouw\r\n"
                                               "prijs=€ 5\r\nplaats=Zoë\r\n")
                                 .toUtf8());
    ProfileFile again(path());
    EXPECT_EQ(again.readString("bedrijfsgegevens", "bedrijfsnaam"), QString::fromUtf8("Café Bouw"));
    EXPECT_EQ(again.readString("bedrijfsgegevens", "plaats"), QString::fromUtf8("Zoë"));
}

// Comment lines, a key=value line before any header, a line without '=' and a header missing its
// ']' are all ignored on read but kept byte for byte on save.
TEST_F(ProfileFileTest, CommentsBlankAndUnknownLinesAreKept)
{
    const QByteArray original = "; kop\r\nlos=voor sectie\r\n[a]\r\n; uitleg\r\n\r\nx=1\r\n"
                                "regel zonder is-teken\r\n[b\r\n";
    writeBytes(original);
    ProfileFile ini(path());
    EXPECT_EQ(ini.readSection("a"), QStringList{"x=1"});
    EXPECT_EQ(ini.readSectionNames(), QStringList{"a"}); // "[b" is no header
    // Because the value equals what is stored, nothing is saved and the file stays exactly as
    // written.
    ASSERT_TRUE(ini.writeString("a", "x", "1"));         // unchanged: file untouched
    EXPECT_EQ(bytesOnDisk(), original);
    // The new key goes right after x=1, the last entry, ahead of the unknown line that follows it.
    ASSERT_TRUE(ini.writeString("a", "y", "2"));
    EXPECT_EQ(bytesOnDisk(), "; kop\r\nlos=voor sectie\r\n[a]\r\n; uitleg\r\n\r\nx=1\r\ny=2\r\n"
                             "regel zonder is-teken\r\n[b\r\n");
}

// A header with no entries makes sectionExists false yet still shows in readSectionNames. Deleting
// the last key leaves its header behind, and a write into an empty section reuses the existing
// header instead of adding a second one.
TEST_F(ProfileFileTest, EmptySectionCountsAsAbsentButIsListed)
{
    writeBytes("[leeg]\r\n[vol]\r\na=1\r\n");
    ProfileFile ini(path());
    EXPECT_FALSE(ini.sectionExists("leeg"));
    EXPECT_TRUE(ini.sectionExists("VOL"));
    EXPECT_EQ(ini.readSectionNames(), (QStringList{"leeg", "vol"}));
    ASSERT_TRUE(ini.deleteKey("vol", "a"));
    EXPECT_FALSE(ini.sectionExists("vol"));
    ASSERT_TRUE(ini.writeString("leeg", "b", "2")); // goes under the existing header
    EXPECT_EQ(bytesOnDisk(), "[leeg]\r\nb=2\r\n[vol]\r\n");
}

// Hand-edited files may repeat names that differ only in case. Reads take the first matching key
// in file order and search every section of the name; readSectionKeys lists k once because K is
// the same key. deleteKey and eraseSection remove every match, leaving the file empty.
TEST_F(ProfileFileTest, DuplicateNamesInHandEditedFiles)
{
    writeBytes("[s]\r\nk=eerste\r\nK=tweede\r\n[S]\r\nm=3\r\n");
    ProfileFile ini(path());
    EXPECT_EQ(ini.readString("s", "k"), "eerste");
    EXPECT_EQ(ini.readString("s", "m"), "3"); // both sections of the name are searched
    EXPECT_EQ(ini.readSectionKeys("s"), (QStringList{"k", "m"}));
    ASSERT_TRUE(ini.deleteKey("s", "k")); // every line of the name goes
    EXPECT_FALSE(ini.valueExists("s", "k"));
    ASSERT_TRUE(ini.eraseSection("s"));
    EXPECT_EQ(bytesOnDisk(), "");
}

// Two instances on one path are expected to work on the file's current contents: a read sees a
// write made through the other instance, and interleaved writes keep each other's keys instead of
// saving stale state.
TEST_F(ProfileFileTest, WritesSeeOtherWritersAndNeverUndoThem)
{
    ProfileFile first(path());
    ProfileFile second(path());
    ASSERT_TRUE(first.writeString("a", "x", "1"));
    EXPECT_EQ(second.readString("a", "x"), "1");
    ASSERT_TRUE(second.writeString("a", "y", "2"));
    ASSERT_TRUE(first.writeString("a", "z", "3"));
    EXPECT_EQ(ProfileFile(path()).readSection("a"), (QStringList{"x=1", "y=2", "z=3"}));
}

// Writes whose text could break the line structure are refused with false before anything is
// saved: a line break anywhere, '=' in a key, a key starting with ';' or '[', and an empty key or
// section, where the key " " shows that whitespace alone counts as empty.
TEST_F(ProfileFileTest, RefusedWritesLeaveTheFileAlone)
{
    ProfileFile ini(path());
    ASSERT_TRUE(ini.writeString("a", "x", "1"));
    const QByteArray before = bytesOnDisk();
    struct Case {
        const char* name;
        QString section, key, value;
    };
    // Written raw, this value would add a [b] section holding z=2.
    const Case cases[] = {
        {"line break in value", "a", "y", "een\r\n[b]\r\nz=2"},
        {"line feed in key", "a", "y\nz", "1"},
        {"line break in section", "a\nb", "y", "1"},
        {"equals sign in key", "a", "y=z", "1"},
        {"comment key", "a", ";y", "1"},
        {"header key", "a", "[b]", "1"},
        {"empty key", "a", " ", "1"},
        {"empty section", "", "y", "1"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(bytesOnDisk(), before);
}

// A failed save returns false and keeps nothing in memory either, so later reads do not report a
// key that never reached the disk.
TEST_F(ProfileFileTest, FailedSaveReportsFalseAndKeepsState)
{
    // The file's folder does not exist, so nothing can be saved.
    ProfileFile ini(dir.filePath("ontbreekt/profiel.dat"));
    EXPECT_FALSE(ini.writeString("a", "x", "1"));
    EXPECT_FALSE(ini.valueExists("a", "x"));
}

} // namespace
