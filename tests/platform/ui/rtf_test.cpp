/*
 * Tests the Rtf reader and writer, which convert between rich text bytes and a QTextDocument. Most
 * checks render a document with describe(), one string per paragraph and per run, so a failure
 * shows exactly which paragraph, run or format differs; paragraphs() compares only the stored
 * texts. Reading is checked on files the Windows control wrote, on small bodies wrapped by rtf(),
 * on damaged input and on plain text. Writing is checked by building documents in code, writing,
 * reading back, and comparing describe() output and the bytes of a second write.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "rtf.h"
#include "testenv.h"

namespace {

using namespace Qt::StringLiterals;
using Lines = std::vector<std::string>;

// EXPECT rather than ASSERT keeps this a value-returning function, which gtest's ASSERT macros
// cannot be used in; a missing file yields empty bytes that the calling test then fails on.
QByteArray fixture(const QString& name)
{
    QFile f(TestEnv::fixture("rtf/" + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// Rich text with the header the Windows control writes, around the given body.
QByteArray rtf(const QByteArray& body)
{
    // \fs counts half points, so fs20 makes 10 pt and an unformatted body reads as Arial 10,
    // unlike the 12 pt default of a header without \fs.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043{\\fonttbl{\\f0\\fswiss\\fcharset0 "
           "Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 " +
           body + "}";
}

std::string describeFormat(const QTextDocument& doc, const QTextCharFormat& f)
{
    // Resolving against the document default shows the family and size that would be displayed
    // even for a run that sets neither.
    const QFont font = f.font().resolve(doc.defaultFont());
    std::string s =
        font.family().toStdString() + " " + QString::number(font.pointSizeF()).toStdString();
    if (font.bold())
        s += " vet";
    if (font.italic())
        s += " schuin";
    if (font.underline())
        s += " onder";
    if (font.strikeOut())
        s += " doorgehaald";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s += " super";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        s += " sub";
    // Colours are printed only when a brush is set, so an automatic colour adds nothing to the
    // line.
    if (f.foreground().style() != Qt::NoBrush)
        s += " kleur=" + f.foreground().color().name().toStdString();
    if (f.background().style() != Qt::NoBrush)
        s += " achter=" + f.background().color().name().toStdString();
    return s;
}

// What the user sees, one line per paragraph and one per run: the texts exactly, every
// character format, paragraph alignment, indents (in twips) and list membership.
Lines describe(const QTextDocument& doc)
{
    Lines out;
    const QTextList* previousList = nullptr;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        std::string p = "¶";
        // Only horizontal bits are looked at; a block with no alignment set prints as left.
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        p += a & Qt::AlignHCenter   ? " midden"
             : a & Qt::AlignJustify ? " uitvullen"
             : a & Qt::AlignRight   ? " rechts"
                                    : " links";
        // Margins are stored in pixels; at 96 pixels per inch and 1440 twips per inch one pixel is
        // 15 twips, so a left margin of 48 px prints li=720. Zero values are left out to keep
        // lines short.
        auto twips = [&](const char* name, qreal px) {
            if (const int t = qRound(px * 15))
                p += std::string(" ") + name + "=" + std::to_string(t);
        };
        twips("li", bf.leftMargin());
        twips("ri", bf.rightMargin());
        twips("fi", bf.textIndent());
        twips("sb", bf.topMargin());
        twips("sa", bf.bottomMargin());
        if (const QTextList* list = b.textList()) {
            // Qt list styles are negative enum values, so negating gives a positive number, such
            // as 1 for ListDisc.
            p += " lijst" + std::to_string(-int(list->format().style()));
            // Comparing with the previous block's list tells whether a paragraph continues the
            // list above or starts a new one, so two adjacent lists of the same style still show
            // as separate.
            p += list == previousList ? " vervolg" : " nieuw";
        }
        previousList = b.textList();
        out.push_back(p);
        // A block's length includes its closing separator, so 1 means no text, and the block char
        // format is then the only place the paragraph's font lives.
        if (b.length() <= 1)
            out.push_back("  (leeg) " + describeFormat(doc, b.charFormat()));
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out.push_back("  \"" + it.fragment().text().toStdString() + "\" " +
                          describeFormat(doc, it.fragment().charFormat()));
    }
    return out;
}

// The paragraphs' texts exactly as stored (no conversion of special spaces or breaks).
QStringList paragraphs(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// Sets only family and size, the two properties every run in these tests carries.
QTextCharFormat fmt(const QString& family, double points)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    return f;
}

// Each format change in the file becomes its own run, and spaces between formatted words form
// plain runs of their own. Tahoma 8.5 shows half-point sizes are kept, and toPlainText joins
// paragraphs with \n and keeps the tab.
TEST(Rtf, ReadsWhatTheWindowsControlWroteRunByRun)
{
    QTextDocument doc;
    QString error;
    ASSERT_TRUE(Rtf::read(fixture("opmaak.rtf"), doc, &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const Lines expected = {
        "¶ links",
        "  \"Gewone \" Arial 10",
        "  \"vet\" Arial 10 vet",
        "  \" \" Arial 10",
        "  \"schuin\" Arial 10 schuin",
        "  \" \" Arial 10",
        "  \"onder\" Arial 10 onder",
        "¶ links",
        "  \"rood\" Arial 10 kleur=#ff0000",
        "  \" \" Arial 10",
        "  \"blauw\" Arial 10 kleur=#0000ff",
        "¶ midden",
        "  \"gecentreerd\" Arial 10",
        "¶ links",
        "  \"café € euro\ttab\" Arial 10",
        "¶ links",
        "  \"klein Tahoma\" Tahoma 8.5",
    };
    EXPECT_EQ(describe(doc), expected);
    EXPECT_EQ(Rtf::toPlainText(fixture("opmaak.rtf")),
              "Gewone vet schuin onder\nrood blauw\ngecentreerd\ncafé € euro\ttab\nklein Tahoma");
}

// An empty memo as the Windows control stores it: one paragraph mark with nothing before it. It
// must read as a single paragraph, not two, and its size of fs24, 12 pt, must reach the block char
// format so typed text picks it up.
TEST(Rtf, EmptyMemoIsOneEmptyArialParagraph)
{
    const QByteArray memo = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043{\\fonttbl{\\f0\\fnil"
                            "\\fcharset0 Arial;}} \\viewkind4\\uc1\\pard\\f0\\fs24 \\par }";
    QTextDocument doc;
    ASSERT_TRUE(Rtf::read(memo, doc));
    EXPECT_EQ(describe(doc), (Lines{"¶ links", "  (leeg) Arial 12"}));
    // Typing into the memo gets that format.
    EXPECT_EQ(describeFormat(doc, QTextCursor(&doc).charFormat()), "Arial 12");
    EXPECT_EQ(Rtf::toPlainText(memo), "");

    QTextDocument again;
    // Writing and rereading must keep the empty paragraph's format too.
    ASSERT_TRUE(Rtf::read(Rtf::write(doc), again));
    EXPECT_EQ(describe(again), describe(doc));
}

// Consecutive bullet items share one QTextList; the empty paragraph ends it, the numbered items
// start a new list, and the last paragraph is right-aligned outside any list.
TEST(Rtf, ReadsBulletsAndNumberingOfTheWindowsControl)
{
    QTextDocument doc;
    ASSERT_TRUE(Rtf::read(fixture("opsomming.rtf"), doc));
    const int disc = -int(QTextListFormat::ListDisc);
    const int decimal = -int(QTextListFormat::ListDecimal);
    auto item = [](int style, const char* which) {
        return "¶ links lijst" + std::to_string(style) + " " + which;
    };
    const Lines expected = {
        "¶ links",
        "  \"Boodschappen:\" Arial 10",
        item(disc, "nieuw"),
        "  \"stenen\" Arial 10",
        item(disc, "vervolg"),
        "  \"cement\" Arial 10",
        item(disc, "vervolg"),
        "  \"zand\" Arial 10",
        "¶ links",
        "  (leeg) Arial 10",
        item(decimal, "nieuw"),
        "  \"eerst\" Arial 10",
        item(decimal, "vervolg"),
        "  \"dan\" Arial 10",
        "¶ rechts",
        "  \"Einde\" Arial 10",
    };
    EXPECT_EQ(describe(doc), expected);
    // Three items in the first list confirm the bullets were joined into one list rather than
    // three lists of one item.
    EXPECT_EQ(doc.begin().next().textList()->count(), 3);
}

TEST(Rtf, ReadsCharactersEscapesAndCodePages)
{
    const struct {
        const char* what;
        QByteArray in;
        QStringList out;
    } cases[] = {
        {"code page byte", rtf("caf\\'e9 \\'80 \\'9f\\par"), {u"café € Ÿ"_s}},
        {"raw 8-bit byte", rtf("caf\xe9\\par"), {u"café"_s}},
        {"unicode and surrogates", rtf("\\u8364? \\u-10179?\\u-8704?\\par"), {u"€ 😀"_s}},
        {"fallback of two", rtf("\\uc2\\u8364\\'80\\'80x\\par"), {u"€x"_s}},
        {"no fallback", rtf("\\uc0\\u8364 x\\par"), {u"€x"_s}},
        {"fallback count is per group", rtf("{\\uc2\\u233 ab}\\u233 ?c\\par"), {u"ééc"_s}},
        {"fallback ends at a group", rtf("\\u233{\\b x}\\par"), {u"éx"_s}},
        {"escapes", rtf("a\\~b\\-c\\_d \\{\\}\\\\\\par"), {u"a\u00A0b\u00ADc\u2011d {}\\"_s}},
        {"named characters",
         rtf("\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\par"),
         {u"—–‘’“”•"_s}},
        {"line and tab", rtf("een\\line twee\\tab drie\\par"), {u"een\u2028twee\tdrie"_s}},
        {"literal tab", rtf("a\tb\\par"), {u"a\tb"_s}},
        {"other code page", "{\\rtf1\\ansi\\ansicpg1250\\deff0 \\'e8\\'9a\\par}", {u"čš"_s}},
        {"font character set",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial "
         "CE;}}\\f1 \\'e8\\f0 \\'e8\\par}",
         {u"čè"_s}},
        {"last paragraph without mark", rtf("a\\par b"), {"a", "b"}},
        {"empty last paragraph", rtf("a\\par\\par"), {"a", ""}},
        {"backslash before line end", rtf("a\\\r\nb\\par"), {"a", "b"}},
        {"line ends are not text", rtf("a\r\nb\rc\nd\\par"), {"abcd"}},
        {"characters that would split the text",
         rtf("a\\u13?\\u10?\\u8233?\\u65532?b\\par"),
         {u"a\u2028b"_s}},
        {"nothing at all", "{\\rtf1}", {""}},
        {"skipped destinations",
         rtf("{\\*\\generator Rich edit 10.0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}"
             "{\\author Jan}}a{\\pict\\wmetafile8\\picw10 0123abcdef}b{\\*\\onbekend c}d"
             "{\\field{\\*\\fldinst{HYPERLINK \"http://x\"}}{\\fldrslt{\\ul\\cf1 link}}}e"
             "\\onbekendwoord12 f{\\object{\\*\\objdata 01ff}{\\result r}}g\\par"),
         {"abdlinkefg"}},
        {"hidden text", rtf("a{\\v verborgen}b\\v c\\v0 d\\par"), {"abd"}},
        {"binary data holding braces", rtf("a{\\pict\\bin4 }{x}}b\\par"), {"ab"}},
        {"unicode in a skipped group", rtf("{\\*\\x \\u8364?}a\\par"), {"a"}},
        {"absurd numbers",
         rtf("\\fs99999999999999999 a\\u99999999?b\\li-99999999999 c\\par"),
         {"abc"}},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        EXPECT_TRUE(Rtf::read(c.in, doc)) << c.what;
        EXPECT_EQ(paragraphs(doc), c.out) << c.what;
    }
}

// The header has no \fs, so the default size is 12 pt, and colour index 0 is the empty automatic
// entry before the first semicolon. Each case checks only the run x: \cf9 and \f7 point past the
// tables and are ignored, \super followed by \sub keeps the last, and \pard resets paragraph
// properties only.
TEST(Rtf, ReadsFormatWordsAsTheControlMeansThem)
{
    // Header: Arial (default) and Tahoma; colours: auto, red, lime, fuchsia.
    const QByteArray head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Tahoma;}}{\\colortbl"
                            " ;\\red255\\green0\\blue0;\\red0\\green255\\blue0;\\red255\\green0"
                            "\\blue255;}";
    const struct {
        const char* what;
        QByteArray body;
        std::string run; // the format of the run "x"
    } cases[] = {
        {"defaults: default font, 12 pt", "x", "Arial 12"},
        {"plain resets characters", "\\f1\\fs40\\b\\i\\ul\\cf1\\highlight2\\plain x", "Arial 12"},
        {"switches with 0 and 1", "\\b1\\i1\\ul1\\strike1\\b0\\i0\\ul0\\strike0 x", "Arial 12"},
        {"kinds of underline", "\\ulw x", "Arial 12 onder"},
        {"underline colour is no underline", "\\ulc1 x", "Arial 12"},
        {"group restores", "\\b{\\i\\cf1\\f1 y}x", "Arial 12 vet"},
        {"colour 0 is automatic", "\\cf1\\cf0 x", "Arial 12"},
        {"background colours", "\\cf2\\highlight3 x", "Arial 12 kleur=#00ff00 achter=#ff00ff"},
        {"\\cb is background too", "\\cb1 x", "Arial 12 achter=#ff0000"},
        {"colour beyond the table", "\\cf9 x", "Arial 12"},
        {"font beyond the table", "\\f7 x", "Arial 12"},
        {"super and sub", "\\super\\sub x", "Arial 12 sub"},
        {"super off", "\\super\\nosupersub x", "Arial 12"},
        {"pard keeps characters", "\\b\\fs16\\pard x", "Arial 8 vet"},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        ASSERT_TRUE(Rtf::read(head + c.body + "\\par}", doc)) << c.what;
        const Lines lines = describe(doc);
        ASSERT_GE(lines.size(), 2u) << c.what;
        EXPECT_EQ(lines.back(), "  \"x\" " + c.run) << c.what;
    }
}

// Input without the RTF marker is plain text: CR LF, LF or CR each end a paragraph, a trailing
// line end gives an empty last paragraph, and bytes decode as UTF-8 when valid and as Windows-1252
// otherwise.
TEST(Rtf, PlainTextIsReadAsParagraphs)
{
    const struct {
        QByteArray in;
        QStringList out;
    } cases[] = {
        {"een\r\ntwee", {"een", "twee"}},
        {"een\ntwee\n", {"een", "twee", ""}},
        {"een\rtwee", {"een", "twee"}},
        {"caf\xe9", {u"café"_s}},
        {"caf\xc3\xa9", {u"café"_s}},
        {"a\tb {\\rtf1}", {"a\tb {\\rtf1}"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        EXPECT_TRUE(Rtf::read(c.in, doc)) << c.in.toStdString();
        EXPECT_EQ(paragraphs(doc), c.out) << c.in.toStdString();
    }

    // Leading whitespace and a UTF-8 byte order mark may come before the marker, but the marker
    // must be complete and come first.
    const struct {
        QByteArray in;
        bool rtf;
    } looks[] = {{"{\\rtf1}", true},  {" \r\n\t{\\rtf1", true}, {"\xEF\xBB\xBF{\\rtf1", true},
                 {"{\\rt", false},    {"rtf", false},           {"", false},
                 {"x{\\rtf1}", false}};
    for (const auto& c : looks)
        EXPECT_EQ(Rtf::looksLikeRtf(c.in), c.rtf) << c.in.toStdString();
}

TEST(Rtf, DamagedInputIsReadAsFarAsItGoes)
{
    // A file cut off before its closing brace still gives all of its text.
    QByteArray full = fixture("opmaak.rtf");
    // Drops the final closing brace and everything after it.
    QByteArray cut = full.left(full.lastIndexOf('}'));
    QTextDocument whole;
    QTextDocument partial;
    ASSERT_TRUE(Rtf::read(full, whole));
    QString error;
    // A cut-off file is reported with false and an error text, yet the parsed text is kept, so
    // describe must match the whole file.
    EXPECT_FALSE(Rtf::read(cut, partial, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(describe(partial), describe(whole));

    // Every cut and every byte turned into a brace or backslash: no crash, and a document
    // that still has a paragraph.
    std::vector<QByteArray> inputs;
    for (const QByteArray& source : {full, fixture("opsomming.rtf")}) {
        for (qsizetype n = 0; n <= source.size(); ++n)
            inputs.push_back(source.left(n));
        for (qsizetype i = 0; i < source.size(); ++i)
            for (const char c : {'{', '}', '\\', '\0'}) {
                QByteArray garbled = source;
                garbled[i] = c;
                inputs.push_back(garbled);
            }
    }
    // Deep nesting, a \bin length far past the end and escapes cut off mid-way each leave the
    // input inside a construct the reader must give up on.
    inputs.push_back("{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}'));
    inputs.push_back("{\\rtf1 a\\bin999999999 b}");
    inputs.push_back("{\\rtf1 a\\'");
    inputs.push_back("{\\rtf1 a\\'4");
    inputs.push_back("{\\rtf1 a\\u");
    inputs.push_back("{\\rtf1 a\\");
    // Extra closing braces and text after the outer group must not stop the reader.
    inputs.push_back("{\\rtf1 a}}}}b");
    for (const QByteArray& in : inputs) {
        QTextDocument doc;
        // The result is ignored here; the test requires only that reading returns and leaves a
        // paragraph.
        Rtf::read(in, doc);
        EXPECT_GE(doc.blockCount(), 1);
    }
}

// Documents built in code, written and read back.
using Builder = std::function<void(QTextCursor&)>;

// A new paragraph like the current one (in the same list), or with the given format.
void block(QTextCursor& c)
{
    c.insertBlock();
}
void block(QTextCursor& c, const QTextBlockFormat& bf)
{
    c.insertBlock(bf);
}

// Each case drives one area of the writer; RoundTripKeepsTextAndEveryFormat runs them all.
const struct {
    const char* what;
    Builder build;
} kRoundTrips[] = {
    {"character formats",
     [](QTextCursor& c) {
         QTextCharFormat f = fmt("Arial", 10);
         c.insertText("gewoon ", f);
         QTextCharFormat b = f;
         b.setFontWeight(QFont::Bold);
         c.insertText("vet", b);
         QTextCharFormat bi = b;
         bi.setFontItalic(true);
         bi.setFontUnderline(true);
         c.insertText("vet schuin onder", bi);
         QTextCharFormat i = f;
         i.setFontItalic(true);
         c.insertText(" schuin ", i);
         QTextCharFormat s = f;
         s.setFontStrikeOut(true);
         c.insertText("weg", s);
         QTextCharFormat sup = f;
         sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
         c.insertText("2", sup);
         QTextCharFormat sub = f;
         sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
         c.insertText("n", sub);
         c.insertText(" einde", f);
     }},
    {"exact colours",
     [](QTextCursor& c) {
         // Near-white, near-black and irregular values check that colours are written exactly
         // rather than rounded to a palette.
         const char* colours[] = {"#0000ff", "#008000", "#ff0000", "#00ff00",
                                  "#ff00ff", "#000000", "#fefefe", "#010203"};
         for (const char* name : colours) {
             QTextCharFormat f = fmt("Arial", 10);
             f.setForeground(QColor(name));
             c.insertText(QString("veld %1").arg(name), f);
         }
         QTextCharFormat plain = fmt("Arial", 10);
         c.insertText(" zonder kleur ", plain);
         QTextCharFormat marked = plain;
         marked.setBackground(QColor("#ffff00"));
         marked.setForeground(QColor("#ff0000"));
         c.insertText("gemarkeerd", marked);
     }},
    {"fonts and sizes",
     [](QTextCursor& c) {
         c.insertText("Arial 10 ", fmt("Arial", 10));
         c.insertText("Tahoma 8,5 ", fmt("Tahoma", 8.5));
         c.insertText("Times 14 ", fmt("Times New Roman", 14));
         c.insertText("Courier 72 ", fmt("Courier New", 72));
         // An empty format falls back to the document default font, which must come back the same.
         c.insertText("standaard", QTextCharFormat());
     }},
    {"paragraph formats",
     [](QTextCursor& c) {
         const Qt::Alignment aligns[] = {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify,
                                         Qt::AlignLeft};
         QTextBlockFormat bf;
         bf.setAlignment(Qt::AlignHCenter);
         c.setBlockFormat(bf);
         c.insertText("midden");
         for (int i = 1; i < 4; ++i) {
             bf.setAlignment(aligns[i]);
             block(c, bf);
             c.insertText("uitlijning");
         }
         QTextBlockFormat indent;
         indent.setLeftMargin(48);
         // 12.5 px is 187.5 twips, which describe rounds to 188; rereading whole twips gives 188 /
         // 15 px, which prints 188 again, so a fractional margin must survive that rounding.
         indent.setRightMargin(12.5);
         indent.setTextIndent(-24);
         indent.setTopMargin(6);
         indent.setBottomMargin(10);
         block(c, indent);
         c.insertText("ingesprongen");
         QTextBlockFormat first;
         first.setTextIndent(30);
         block(c, first);
         c.insertText("eerste regel in");
         block(c, QTextBlockFormat());
         c.insertText("weer gewoon");
     }},
    {"lists",
     [](QTextCursor& c) {
         c.insertText("kop");
         block(c);
         c.insertText("punt een");
         c.createList(QTextListFormat::ListDisc);
         block(c);
         c.insertText("punt twee");
         QTextBlockFormat normal;
         // A fresh QTextBlockFormat leaves the list, unlike block(c), which stays in it.
         c.insertBlock(normal);
         c.insertText("tussendoor");
         block(c);
         c.createList(QTextListFormat::ListDecimal);
         c.insertText("eerst");
         block(c);
         c.insertText("dan");
         QTextBlockFormat deeper;
         deeper.setLeftMargin(24);
         block(c, deeper);
         c.createList(QTextListFormat::ListLowerAlpha);
         c.insertText("dieper");
         c.insertBlock(normal);
         c.createList(QTextListFormat::ListUpperRoman);
         c.insertText("romeins");
         c.insertBlock(normal);
         c.insertText("slot");
     }},
    {"special characters",
     [](QTextCursor& c) {
         // Characters outside Windows-1252, the C1 point U+0081 and tabs must come back exactly
         // although the output is limited to 7-bit bytes without tab characters.
         c.insertText(u"café € 😀 ĳ Ł ŠšŽžŒœŸ \u0081 a\tb\tc"_s, fmt("Arial", 10));
         block(c);
         c.insertText(u"regel\u2028zachte breuk, vaste\u00A0spatie, af\u00ADbreek, "
                      u"vast\u2011streepje"_s);
         block(c);
         // Text that looks like control words and escapes must be escaped when written, not read
         // back as commands.
         c.insertText("{accolades} \\backslash \\par \\'e9 \\u8364? ?");
         block(c);
         // Leading and trailing spaces must be kept exactly.
         c.insertText("  spaties voor en na  ");
         block(c);
         c.insertText("\t");
     }},
    {"empty paragraphs keep their format",
     [](QTextCursor& c) {
         // The first paragraph stays empty with Tahoma 14, and the last two are empty with the
         // format passed to insertBlock, so the writer must record the format of paragraphs that
         // have no runs.
         c.setBlockCharFormat(fmt("Tahoma", 14));
         block(c);
         c.insertText("tekst", fmt("Arial", 10));
         c.insertBlock(QTextBlockFormat(), fmt("Courier New", 9));
         QTextCharFormat bold = fmt("Arial", 11);
         bold.setFontWeight(QFont::Bold);
         c.insertBlock(QTextBlockFormat(), bold);
     }},
    {"empty document", [](QTextCursor&) {}},
};

// Besides matching describe and paragraphs, a second write must reproduce the first byte for byte,
// which shows that reading recovers everything the writer emits.
TEST(Rtf, RoundTripKeepsTextAndEveryFormat)
{
    for (const auto& c : kRoundTrips) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        c.build(cursor);

        const QByteArray out = Rtf::write(doc);
        EXPECT_TRUE(Rtf::looksLikeRtf(out)) << c.what;
        EXPECT_TRUE(out.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << c.what;
        // Safe for grid cell files and single-byte stores: 7-bit, no tab character.
        EXPECT_FALSE(out.contains('\t')) << c.what;
        // The cast to uchar matters because plain char may be signed, and bytes above 0x7F would
        // then be negative and pass a plain comparison with 0x80.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char ch) { return uchar(ch) < 0x80; }))
            << c.what;

        QTextDocument back;
        QString error;
        EXPECT_TRUE(Rtf::read(out, back, &error)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(describe(back), describe(doc)) << c.what << "\n" << out.toStdString();
        EXPECT_EQ(paragraphs(back), paragraphs(doc)) << c.what;
        EXPECT_EQ(Rtf::write(back), out) << c.what;
    }
}

// Fonts and colours enter their tables once each, in order of first use: Tahoma is f0 and Arial f1
// because the red Tahoma run comes first, and the second red run adds no third colour. The colour
// table opens with the empty automatic entry, and a document without colours gets no colour table
// at all.
TEST(Rtf, WriterTablesHoldWhatIsUsedOnce)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat red = fmt("Tahoma", 10);
    red.setForeground(QColor(Qt::red));
    QTextCharFormat blue = fmt("Arial", 10);
    blue.setForeground(QColor(Qt::blue));
    c.insertText("rood ", red);
    c.insertText("blauw ", blue);
    c.insertText("weer rood", red);
    const QByteArray out = Rtf::write(doc);
    EXPECT_TRUE(
        out.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}{\\f1\\fnil\\fcharset0 Arial;}}"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"))
        << out.toStdString();

    QTextDocument plain;
    QTextCursor(&plain).insertText("zonder kleur", fmt("Arial", 10));
    EXPECT_FALSE(Rtf::write(plain).contains("colortbl"));
}

} // namespace
