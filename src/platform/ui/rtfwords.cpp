/*
 * Lookup tables of RTF control words for the reader: which destinations hold no document text,
 * which words switch underlining on, which words stand for one character, and which code page a
 * font's \fcharset number selects. Each lookup is a linear search with an exact, case-sensitive
 * comparison of the whole word. A word in no table gives false, a null QChar or 0, so the reader
 * treats it as unknown.
 */
#include "rtfwords.h"

#include <algorithm>

namespace RtfWords {

bool isSkippedDestination(const QByteArray& w)
{
    static const QByteArray kWords[] = {"annotation", "atnid",        "author",
                                        "bkmkend",    "bkmkstart",    "buptim",
                                        "category",   "comment",      "company",
                                        "creatim",    "datafield",    "datastore",
                                        "docvar",     "doccomm",      "fldinst",
                                        "filetbl",    "footer",       "footerf",
                                        "footerl",    "footerr",      "footnote",
                                        "ftncn",      "ftnsep",       "ftnsepc",
                                        "generator",  "header",       "headerf",
                                        "headerl",    "headerr",      "info",
                                        "keywords",   "latentstyles", "listoverridetable",
                                        "listtable",  "nonshppict",   "object",
                                        "objdata",    "operator",     "pict",
                                        "printim",    "private",      "revtbl",
                                        "revtim",     "rsidtbl",      "shp",
                                        "shpinst",    "stylesheet",   "subject",
                                        "tc",         "template",     "themedata",
                                        "title",      "txe",          "userprops",
                                        "xe",         "xmlnstbl",     "colorschememapping",
                                        "mmathPr",    "pgdsctbl"};
    // The whole word must match byte for byte, so a longer word that merely starts with a listed
    // one does not count.
    return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

bool isUnderlineWord(const QByteArray& w)
{
    static const QByteArray kWords[] = {
        "ul",         "uld",       "uldash",     "uldashd", "uldashdd", "uldb",
        "ulhwave",    "ulldash",   "ulth",       "ulthd",   "ulthdash", "ulthdashd",
        "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};
    return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

// \line gives a line separator, which breaks the line inside the paragraph. \tab, \cell and
// \nestcell all give a tab, so table cells come out as tab-separated text in one paragraph.
QChar namedCharacter(const QByteArray& w)
{
    static const struct {
        const char* word;
        char16_t ch;
    } kNamed[] = {{"emdash", 0x2014},  {"endash", 0x2013},    {"lquote", 0x2018},
                  {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
                  {"bullet", 0x2022},  {"emspace", 0x2003},   {"enspace", 0x2002},
                  {"qmspace", 0x2005}, {"line", 0x2028},      {"tab", u'\t'},
                  {"cell", u'\t'},     {"nestcell", u'\t'}};
    for (const auto& n : kNamed)
        if (w == n.word)
            return QChar(n.ch);
    return QChar();
}

// Example: \fcharset204 gives 1251; a number not in the table gives 0, which leaves the font on
// the document's code page.
int codePageOfCharset(int charset)
{
    static const struct {
        int charset;
        int codePage;
    } kTable[] = {{77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
                  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
                  {204, 1251}, {222, 874},  {238, 1250}, {255, 437}};
    for (const auto& e : kTable)
        if (e.charset == charset)
            return e.codePage;
    return 0; // ANSI, default and symbol: the document's code page
}

} // namespace RtfWords
