// Reading RTF into a QTextDocument: a tokenizer over the bytes with a stack of group states,
// collecting paragraphs of formatted runs, which are then put into the document in one pass.

#include "rtf.h"
#include "rtfcodepage.h"
#include "rtfwords.h"
#include "textcodec.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <vector>

namespace {

// Document units are pixels at 96 dpi; RTF measures in twips (1/1440 inch).
constexpr double kPixelsPerTwip = 96.0 / 1440.0;
// Deeper nesting than this is garbage: such groups are skipped whole.
constexpr int kMaxDepth = 5000;

// Where text goes in the current group: Text reaches the document, FontTable and ListText collect
// into m_font.name and m_listText, ColorTable reacts only to ';', and Skip and ListDef drop all
// text.
enum class Dest { Text, Skip, FontTable, ColorTable, ListText, ListDef };

// The list kinds the reader tells apart; listStyle() maps each one to a QTextListFormat style,
// with Bullet giving a disc.
enum class ListKind { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

// Character formatting of a group, compared as a whole by output(), so new text starts a new run
// only when some field differs; '}' restores it with the rest of the group.
struct CharState {
    int font = -1; // font table number; -1 = the document's default font
    // Size in half-points, as \fs gives it: 24 is 12 pt.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0;   // 1 superscript, -1 subscript
    int foreground = 0; // colour table index; 0 = automatic
    int background = 0;
    bool operator==(const CharState&) const = default;
};

// Paragraph formatting of a group; it is copied into the paragraph at each piece of text and at
// the paragraph mark, and \pard resets it.
struct ParaState {
    int align = 0; // 0 left, 1 centre, 2 right, 3 justified
    int left = 0;  // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    ListKind list = ListKind::None;
};

// Everything a '{' saves and the matching '}' restores. openGroup() clears starred and destRoot in
// each new group, so both hold only for the group that set them.
struct GroupState {
    Dest dest = Dest::Text;
    CharState chr;
    ParaState para;
    int ucSkip = 1;        // fallback characters after \uN
    bool destRoot = false; // this group started its destination
    bool starred = false;  // "\*" seen: an unknown destination word skips the group
};

// A stretch of text in one character format; following text with an equal CharState is appended to
// the same run.
struct Run {
    CharState chr;
    QString text;
};

// end becomes the block's char format in build(), which is what an empty paragraph shows.
struct Paragraph {
    ParaState para;
    CharState end; // format at the paragraph mark
    std::vector<Run> runs;
};

// A font table entry, kept in m_fonts under its \f number; its code page decodes bytes written in
// that font.
struct Font {
    QString name;
    int codePage = 0; // 0 = the document's code page
};

// Keeps a reference to the input, so the byte array must outlive parse(). parse() must run before
// build(), which only reads the paragraphs, fonts and colours collected by it.
class Reader {
public:
    explicit Reader(const QByteArray& in) : m_in(in) {}

    // Reads the whole input; returns the number of groups left open at its end.
    qsizetype parse();
    void build(QTextDocument& doc) const;

private:
    void openGroup();
    bool closeGroup(); // false when the outermost group closed
    void controlWord();
    void controlSymbol(char c);
    void word(const QByteArray& w, bool hasParam, int param);
    void textWord(const QByteArray& w, bool hasParam, int param);
    void beginDestination(Dest dest);
    void endDestination(const GroupState& closed);
    void byte(char c);
    void flushBytes();
    void output(const QString& text);
    void endParagraph();
    void commitFont();
    void commitColor();
    int currentCodePage() const;

    QTextCharFormat charFormat(const CharState& chr) const;
    QTextBlockFormat blockFormat(const ParaState& para) const;
    QColor color(int index) const;

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_stack;
    int m_overflow = 0; // groups opened beyond kMaxDepth
    // The current group's state; m_stack holds the states of the enclosing groups, outermost
    // first.
    GroupState m_st;
    int m_skip = 0; // \uN fallback characters still to skip
    // Undecoded 8-bit text, decoded in one go by flushBytes() so multi-byte code pages see whole
    // sequences. Decoding uses the state at flush time, which is why every change of group, font
    // or destination flushes first.
    QByteArray m_pending;

    // Set by \ansicpg, \ansi, \mac, \pc and \pca; fonts without a code page of their own use it.
    int m_codePage = 1252;
    // From \deff; used when a group's font is -1 or names a font that is not in the table.
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    // The \f number of the font entry being read; m_font collects its name and code page until ';'
    // or a closing group commits it.
    int m_fontNumber = 0;
    Font m_font;
    std::vector<QColor> m_colors; // invalid = automatic
    // Components of the colour entry being read; m_rgbSet tells an entry with any component from
    // an empty one, which stands for automatic.
    int m_rgb[3] = {0, 0, 0};
    bool m_rgbSet = false;
    // The kind found in the \pn destination being read; it moves into the paragraph state when
    // that destination's group closes.
    ListKind m_listDef = ListKind::None;
    // The shown bullet or number of a list item, used to guess the list kind when no \pn gave one.
    QString m_listText;

    // Finished paragraphs in order; m_cur is the one still being collected.
    std::vector<Paragraph> m_paras;
    Paragraph m_cur;
    CodePageDecoder m_decoder;
};

// Reading starts at the first '{', so anything before it is ignored; without any '{' nothing is
// collected and 0 is returned. Example: "{\rtf1{\b x}" closes the inner group, leaves the outer
// one open, keeps "x" as a last paragraph and returns 1.
qsizetype Reader::parse()
{
    m_pos = m_in.indexOf('{');
    if (m_pos < 0)
        return 0;
    const qsizetype n = m_in.size();
    while (m_pos < n) {
        const char c = m_in[m_pos++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            if (!closeGroup())
                m_pos = n; // the document's group closed: what follows is not part of it
            break;
        case '\\':
            controlWord();
            break;
        // Bare line breaks only lay out the RTF source; paragraphs end at \par and the other words
        // textWord() treats as breaks.
        case '\r':
        case '\n':
            break;
        // A literal tab byte counts as \tab, after the pending bytes so it keeps its place in the
        // text.
        case '\t':
            flushBytes();
            word("tab", false, 0);
            break;
        default:
            byte(c);
        }
    }
    // Text after the last \par still forms a paragraph; an empty one there is not added.
    flushBytes();
    if (!m_cur.runs.empty())
        m_paras.push_back(m_cur);
    // The groups still open at the end, counting those beyond the depth limit.
    return qsizetype(m_stack.size()) + m_overflow;
}

void Reader::openGroup()
{
    flushBytes();
    m_skip = 0;
    // Beyond kMaxDepth groups are only counted: nothing is saved, so their contents are read in
    // the current state and changes made inside them are not undone when they close.
    if (m_overflow > 0 || m_stack.size() >= size_t(kMaxDepth)) {
        ++m_overflow;
        return;
    }
    // The new group starts as a copy of its parent, so formatting and destination are inherited.
    m_stack.push_back(m_st);
    m_st.destRoot = false;
    m_st.starred = false;
}

bool Reader::closeGroup()
{
    flushBytes();
    m_skip = 0;
    // A counted group closes before any saved one, matching the last opening that was only
    // counted.
    if (m_overflow > 0) {
        --m_overflow;
        return true;
    }
    if (m_stack.empty())
        return false;
    // The closed group's state is kept so the destination it began can be finished after the
    // parent state is back; endDestination() writes into the restored m_st.
    const GroupState closed = m_st;
    m_st = m_stack.back();
    m_stack.pop_back();
    if (closed.dest == Dest::FontTable && !m_font.name.trimmed().isEmpty())
        commitFont(); // an entry without its ';'
    if (closed.dest == Dest::ColorTable && m_rgbSet)
        commitColor(); // the last entry without its ';'
    // Only the group that began a destination ends it; nested groups within the same destination
    // have destRoot false.
    if (closed.destRoot)
        endDestination(closed);
    // False once the document's own group has closed, which makes parse() stop.
    return !m_stack.empty();
}

// Reads a run of letters, then a '-' only when a digit follows it, then digits. Example: "\li-720
// x" gives the word li with -720, and the space is consumed. The name is cut to 32 letters and the
// number capped at 2000000000 so it fits an int.
void Reader::controlWord()
{
    const qsizetype n = m_in.size();
    if (m_pos >= n)
        return;
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A backslash before anything but a letter is a control symbol of that one character.
    if (!isLetter(m_in[m_pos])) {
        controlSymbol(m_in[m_pos++]);
        return;
    }
    const qsizetype start = m_pos;
    while (m_pos < n && isLetter(m_in[m_pos]))
        ++m_pos;
    const QByteArray w = m_in.mid(start, std::min<qsizetype>(m_pos - start, 32));
    bool negative = false;
    if (m_pos + 1 < n && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    bool hasParam = false;
    qint64 param = 0;
    while (m_pos < n && isDigit(m_in[m_pos])) {
        hasParam = true;
        // Digits after the cap are still consumed but no longer added, which keeps the product
        // inside qint64.
        if (param < 2000000000)
            param = param * 10 + (m_in[m_pos] - '0');
        ++m_pos;
    }
    param = std::min<qint64>(param, 2000000000);
    if (m_pos < n && m_in[m_pos] == ' ')
        ++m_pos; // the delimiter belongs to the word
    word(w, hasParam, int(negative ? -param : param));
}

void Reader::controlSymbol(char c)
{
    auto hexValue = [](char h) {
        if (h >= '0' && h <= '9')
            return h - '0';
        if (h >= 'a' && h <= 'f')
            return h - 'a' + 10;
        if (h >= 'A' && h <= 'F')
            return h - 'A' + 10;
        return -1;
    };
    switch (c) {
    case '\'': {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
            value = value * 16 + hexValue(m_in[m_pos++]);
            ++digits;
        }
        if (digits == 2)
            byte(char(value));
        return;
    }
    // Escaped braces and backslash are literal text bytes.
    case '{':
    case '}':
    case '\\':
        byte(c);
        return;
    // Marks the next control word as an optional destination; word() handles it.
    case '*':
        flushBytes();
        m_st.starred = true;
        return;
    // A backslash before a line break stands for \par.
    case '\r':
    case '\n':
        flushBytes();
        word("par", false, 0);
        return;
    case '~':
    case '-':
    case '_':
        flushBytes();
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        output(QString(QChar(c == '~' ? 0x00A0 : c == '-' ? 0x00AD : 0x2011)));
        return;
    default: // \: \| and unknown symbols
        return;
    }
}

void Reader::word(const QByteArray& w, bool hasParam, int param)
{
    // \bin comes before the fallback count and the destinations because its bytes must be jumped
    // over in any state; the jump stops at the end of the input.
    if (w == "bin") {
        // Binary data: skipped as a whole, whatever bytes it holds.
        flushBytes();
        if (hasParam && param > 0)
            m_pos = std::min<qint64>(m_in.size(), qint64(m_pos) + param);
        return;
    }
    flushBytes();
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    // Inside a skipped destination no word matters, not even table or list words.
    if (m_st.dest == Dest::Skip)
        return;
    if (m_st.starred) {
        // An optional destination: only list definitions are read, the rest is skipped.
        m_st.starred = false;
        beginDestination(w == "pn" ? Dest::ListDef : Dest::Skip);
        if (w == "pn")
            m_listDef = ListKind::None;
        return;
    }

    if (w == "fonttbl") {
        beginDestination(Dest::FontTable);
        m_font = Font();
        return;
    }
    // \colortbl discards earlier colours, while \fonttbl keeps earlier fonts and lets later
    // entries with the same number replace them.
    if (w == "colortbl") {
        beginDestination(Dest::ColorTable);
        m_colors.clear();
        m_rgbSet = false;
        return;
    }
    // List text collects into m_listText and not into the document.
    if (w == "pntext" || w == "listtext") {
        beginDestination(Dest::ListText);
        m_listText.clear();
        return;
    }
    if (w == "pn") {
        beginDestination(Dest::ListDef);
        m_listDef = ListKind::None;
        return;
    }
    if (RtfWords::isSkippedDestination(w)) {
        beginDestination(Dest::Skip);
        return;
    }
    if (w == "u") {
        const int unit = param < 0 ? param + 65536 : param;
        if (hasParam && unit >= 0 && unit <= 0xFFFF)
            output(QString(QChar(char16_t(unit))));
        // Set even when the number is missing or out of range, so the fallback is still skipped.
        m_skip = m_st.ucSkip;
        return;
    }
    if (w == "uc") {
        // Kept per group, so it returns to the outer value when the group closes; clamped to
        // 0..16.
        m_st.ucSkip = std::clamp(param, 0, 16);
        return;
    }

    switch (m_st.dest) {
    case Dest::FontTable:
        // \f starts a new entry; an earlier one left without its ';' is first committed under its
        // old number.
        if (w == "f") {
            if (!m_font.name.trimmed().isEmpty())
                commitFont();
            m_fontNumber = param;
            m_font = Font();
        } else if (w == "fcharset") {
            // \fcharset and \cpg both set the code page, so the later one in an entry wins.
            m_font.codePage = RtfWords::codePageOfCharset(param);
        } else if (w == "cpg") {
            m_font.codePage = param;
        }
        return;
    case Dest::ColorTable:
        if (w == "red" || w == "green" || w == "blue") {
            // Each component is clamped to 0..255; a component that is not given stays 0.
            m_rgb[w == "red" ? 0 : w == "green" ? 1 : 2] = std::clamp(param, 0, 255);
            m_rgbSet = true;
        }
        return;
    case Dest::ListDef: {
        // Once \pnlvlblt has made the list a bullet list, numbering words no longer change it.
        // \pnlvlbody gives Decimal only as a start, so "\pnlvlbody\pnlcltr" ends as LowerAlpha.
        auto numbering = [&](ListKind kind) {
            if (m_listDef != ListKind::Bullet)
                m_listDef = kind;
        };
        if (w == "pnlvlblt")
            m_listDef = ListKind::Bullet;
        else if (w == "pnlvlbody" && m_listDef == ListKind::None)
            m_listDef = ListKind::Decimal;
        else if (w == "pndec")
            numbering(ListKind::Decimal);
        else if (w == "pnlcltr")
            numbering(ListKind::LowerAlpha);
        else if (w == "pnucltr")
            numbering(ListKind::UpperAlpha);
        else if (w == "pnlcrm")
            numbering(ListKind::LowerRoman);
        else if (w == "pnucrm")
            numbering(ListKind::UpperRoman);
        return;
    }
    case Dest::ListText:
        // Named characters join the list text, except the tab and line break that separate the
        // number from the item.
        if (const QChar ch = RtfWords::namedCharacter(w);
            !ch.isNull() && ch != u'\t' && ch != QChar(0x2028))
            output(QString(ch));
        return;
    case Dest::Text:
        textWord(w, hasParam, param);
        return;
    case Dest::Skip:
        return;
    }
}

// Applies body-text words to the current group's state, so a closing '}' undoes them;
// document-wide words are the exception.
void Reader::textWord(const QByteArray& w, bool hasParam, int param)
{
    // A toggle is on without a number or with any non-zero one: \b and \b1 set bold, \b0 clears
    // it.
    const bool on = !hasParam || param != 0;
    CharState& c = m_st.chr;
    ParaState& p = m_st.para;
    // Lengths are clamped to ±31680 twips before being stored.
    auto twips = [&] { return std::clamp(param, -31680, 31680); };

    // Section, page and row breaks also end a paragraph; nothing else of their layout is kept.
    if (w == "par" || w == "sect" || w == "page" || w == "row") {
        endParagraph();
    } else if (const QChar ch = RtfWords::namedCharacter(w); !ch.isNull()) {
        output(QString(ch));
    } else if (w == "pard") {
        // \pard resets paragraph formatting but leaves character formatting alone.
        p = ParaState();
        // Hand-written memos leave a space between the tables and the first paragraph.
        if (m_paras.empty() && std::all_of(m_cur.runs.begin(), m_cur.runs.end(),
                                           [](const Run& r) { return r.text.trimmed().isEmpty(); }))
            m_cur.runs.clear();
    } else if (w == "plain") {
        // \plain restores the defaults; font -1 means the default font.
        c = CharState();
    } else if (w == "f") {
        // \f without a number selects font 0.
        c.font = hasParam ? param : 0;
    } else if (w == "fs") {
        // Zero, negative or missing sizes are ignored; the cap of 3276 half-points matches the
        // writer's limit.
        if (hasParam && param > 0)
            c.halfPoints = std::min(param, 3276);
    } else if (w == "b") {
        c.bold = on;
    } else if (w == "i") {
        c.italic = on;
    } else if (RtfWords::isUnderlineWord(w)) {
        c.underline = on;
    } else if (w == "ulnone") {
        c.underline = false;
    } else if (w == "strike") {
        c.strike = on;
    } else if (w == "v") {
        c.hidden = on;
    } else if (w == "super") {
        c.vertical = 1;
    } else if (w == "sub") {
        c.vertical = -1;
    } else if (w == "nosupersub") {
        c.vertical = 0;
    } else if (w == "cf") {
        // Colour table indices; 0 or an index past the table gives no colour in charFormat().
        c.foreground = param;
    } else if (w == "highlight" || w == "cb" || w == "chcbpat") {
        c.background = param;
    } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
        p.align = w == "ql" ? 0 : w == "qc" ? 1 : w == "qr" ? 2 : 3;
    } else if (w == "li") {
        p.left = twips();
    } else if (w == "ri") {
        p.right = twips();
    } else if (w == "fi") {
        p.first = twips();
    } else if (w == "sb") {
        p.before = twips();
    } else if (w == "sa") {
        p.after = twips();
    } else if (w == "ls") {
        // Any positive list override makes the paragraph a list; a kind already set by \pn or list
        // text is kept, otherwise it becomes a bullet list.
        if (param > 0 && p.list == ListKind::None)
            p.list = ListKind::Bullet;
    } else if (w == "deff") {
        // These set reader-wide fields and not group state, so a closing '}' does not undo them.
        m_defaultFont = param;
    } else if (w == "ansicpg") {
        m_codePage = param;
    } else if (w == "ansi") {
        m_codePage = 1252;
    } else if (w == "mac") {
        m_codePage = 10000;
    } else if (w == "pc") {
        m_codePage = 437;
    } else if (w == "pca") {
        m_codePage = 850;
    }
    // Everything else (\lang, \viewkind, \rtf, table and section words, ...) has no effect here.
}

// Entering the destination the group already has does nothing, so destRoot stays with the
// outermost group of that destination and endDestination() runs once.
void Reader::beginDestination(Dest dest)
{
    if (m_st.dest == dest)
        return;
    m_st.dest = dest;
    m_st.destRoot = true;
}

// Runs after the parent state is restored, so the list kind lands in the paragraph state of the
// group around \pn or the list text, where the following text uses it.
void Reader::endDestination(const GroupState& closed)
{
    // A \pn without any recognised level or numbering word leaves the paragraph as it was.
    if (closed.dest == Dest::ListDef && m_listDef != ListKind::None) {
        m_st.para.list = m_listDef;
    } else if (closed.dest == Dest::ListText && m_st.para.list == ListKind::None) {
        // The shown bullet or number tells the kind when no list definition follows.
        const QString t = m_listText.trimmed();
        // Example: "3." gives Decimal, "b)" LowerAlpha and "B." UpperAlpha; a bullet sign or empty
        // text gives Bullet.
        ListKind kind = ListKind::Bullet;
        if (!t.isEmpty() && t[0].isDigit())
            kind = ListKind::Decimal;
        else if (!t.isEmpty() && t[0].isLower())
            kind = ListKind::LowerAlpha;
        else if (!t.isEmpty() && t[0].isUpper())
            kind = ListKind::UpperAlpha;
        m_st.para.list = kind;
    }
}

void Reader::byte(char c)
{
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    switch (m_st.dest) {
    case Dest::FontTable:
        // ';' ends a font entry; pending bytes are decoded first so the name is complete when it
        // is committed.
        if (c == ';') {
            flushBytes();
            commitFont();
            return;
        }
        break;
    case Dest::ColorTable:
        // In the colour table only ';' counts: it closes an entry, and one without components
        // becomes an invalid colour, meaning automatic.
        if (c == ';')
            commitColor();
        return;
    case Dest::Skip:
    case Dest::ListDef:
        return;
    default:
        break;
    }
    m_pending += c;
}

// Inside the font table a name is decoded in its own entry's code page; elsewhere the current
// font's code page applies, or the document's when the font is unknown or has code page 0.
int Reader::currentCodePage() const
{
    int font = m_st.chr.font < 0 ? m_defaultFont : m_st.chr.font;
    if (m_st.dest == Dest::FontTable)
        return m_font.codePage ? m_font.codePage : m_codePage;
    const auto it = m_fonts.find(font);
    return it != m_fonts.end() && it->codePage ? it->codePage : m_codePage;
}

void Reader::flushBytes()
{
    if (m_pending.isEmpty())
        return;
    const QByteArray bytes = m_pending;
    m_pending.clear();
    // Decoded in the code page in force now, so bytes read under another font must have been
    // flushed before the change.
    output(m_decoder.decode(bytes, currentCodePage()));
}

// Routes decoded text by destination: font names and list text collect in their fields, hidden or
// skipped text is dropped, and body text is cleaned and appended to the current paragraph.
void Reader::output(const QString& text)
{
    switch (m_st.dest) {
    case Dest::FontTable:
        m_font.name += text;
        return;
    case Dest::ListText:
        m_listText += text;
        return;
    case Dest::Text:
        if (m_st.chr.hidden)
            return;
        break;
    default:
        return;
    }
    QString clean;
    clean.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Characters that would split the paragraph or stand for objects in the document.
        if (u == 0 || u == u'\r' || u == u'\n' || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1)
            continue;
        // A paragraph separator becomes a line separator so the text stays in this paragraph.
        clean += u == 0x2029 ? QChar(0x2028) : ch;
    }
    if (clean.isEmpty())
        return;
    // Text in the same character state as the last run extends it; any difference starts a new
    // run.
    if (m_cur.runs.empty() || !(m_cur.runs.back().chr == m_st.chr))
        m_cur.runs.push_back(Run{m_st.chr, QString()});
    m_cur.runs.back().text += clean;
    // Kept up to date for a last paragraph without \par, which parse() adds as it is.
    m_cur.para = m_st.para;
    m_cur.end = m_st.chr;
}

// The state at the paragraph mark decides the format, even if it changed after the last text;
// empty paragraphs are kept as blank lines.
void Reader::endParagraph()
{
    m_cur.para = m_st.para;
    m_cur.end = m_st.chr;
    m_paras.push_back(std::move(m_cur));
    m_cur = Paragraph();
}

// Trims the name and strips a trailing ';', so " Arial;" becomes "Arial". An entry without a name
// is dropped, and a repeated number replaces the earlier font.
void Reader::commitFont()
{
    QString name = m_font.name.trimmed();
    if (name.endsWith(u';'))
        name.chop(1);
    m_font.name = name.trimmed();
    if (!m_font.name.isEmpty())
        m_fonts.insert(m_fontNumber, m_font);
    m_font = Font();
}

// Appends the entry and clears the components for the next one; index 0 is usually the empty
// automatic entry before the first ';'.
void Reader::commitColor()
{
    m_colors.push_back(m_rgbSet ? QColor(m_rgb[0], m_rgb[1], m_rgb[2]) : QColor());
    m_rgb[0] = m_rgb[1] = m_rgb[2] = 0;
    m_rgbSet = false;
}

// Index 0 and indices past the table give an invalid colour, which charFormat() leaves unset.
QColor Reader::color(int index) const
{
    if (index <= 0 || size_t(index) >= m_colors.size())
        return QColor();
    return m_colors[size_t(index)];
}

// An unknown font number falls back to the default font; when that is unknown too, no family is
// set.
QTextCharFormat Reader::charFormat(const CharState& chr) const
{
    QTextCharFormat f;
    auto font = m_fonts.find(chr.font < 0 ? m_defaultFont : chr.font);
    if (font == m_fonts.end())
        font = m_fonts.find(m_defaultFont);
    if (font != m_fonts.end())
        f.setFontFamilies({font->name});
    // Half-points to points: 24 gives 12.
    f.setFontPointSize(chr.halfPoints / 2.0);
    if (chr.bold)
        f.setFontWeight(QFont::Bold);
    if (chr.italic)
        f.setFontItalic(true);
    if (chr.underline)
        f.setFontUnderline(true);
    if (chr.strike)
        f.setFontStrikeOut(true);
    if (chr.vertical != 0)
        f.setVerticalAlignment(chr.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                : QTextCharFormat::AlignSubScript);
    if (const QColor c = color(chr.foreground); c.isValid())
        f.setForeground(c);
    if (const QColor c = color(chr.background); c.isValid())
        f.setBackground(c);
    return f;
}

QTextBlockFormat Reader::blockFormat(const ParaState& para) const
{
    QTextBlockFormat f;
    static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                           Qt::AlignJustify};
    // Left alignment is not set explicitly.
    if (para.align != 0)
        f.setAlignment(kAlign[para.align]);
    int left = para.left;
    int first = para.first;
    if (para.list != ListKind::None) {
        // The list draws its own bullet in the hanging part; only indent beyond it is kept.
        left = std::max(0, left - std::max(0, -first));
        first = 0;
    }
    // Twips to pixels: 1440 twips is 96 px.
    if (left != 0)
        f.setLeftMargin(left * kPixelsPerTwip);
    if (para.right != 0)
        f.setRightMargin(para.right * kPixelsPerTwip);
    if (first != 0)
        f.setTextIndent(first * kPixelsPerTwip);
    if (para.before != 0)
        f.setTopMargin(para.before * kPixelsPerTwip);
    if (para.after != 0)
        f.setBottomMargin(para.after * kPixelsPerTwip);
    return f;
}

// Bullet gives a disc; build() calls this only for paragraphs in a list.
QTextListFormat::Style listStyle(ListKind kind)
{
    switch (kind) {
    case ListKind::Decimal:
        return QTextListFormat::ListDecimal;
    case ListKind::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case ListKind::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case ListKind::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case ListKind::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    default:
        return QTextListFormat::ListDisc;
    }
}

// Rebuilds doc from the collected paragraphs. The first paragraph uses the block the cleared
// document already has, and each later one inserts a new block.
void Reader::build(QTextDocument& doc) const
{
    doc.clear();
    QTextCursor cursor(&doc);
    QTextList* list = nullptr;
    ListKind listKind = ListKind::None;
    for (size_t i = 0; i < m_paras.size(); ++i) {
        const Paragraph& p = m_paras[i];
        const QTextBlockFormat bf = blockFormat(p.para);
        // The paragraph mark's format becomes the block char format, which sets the font and size
        // of an empty paragraph.
        const QTextCharFormat end = charFormat(p.end);
        if (i == 0) {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(end);
        } else {
            cursor.insertBlock(bf, end);
        }
        // Consecutive paragraphs of the same kind join one list; a paragraph outside a list or of
        // another kind ends it, so a later list numbers anew.
        if (p.para.list == ListKind::None) {
            list = nullptr;
        } else if (list && listKind == p.para.list) {
            list->add(cursor.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(listStyle(p.para.list));
            list = cursor.createList(lf);
            listKind = p.para.list;
        }
        for (const Run& run : p.runs)
            cursor.insertText(run.text, charFormat(run.chr));
    }
    // Loading is not an edit: the undo history and the modified flag are cleared.
    doc.clearUndoRedoStacks();
    doc.setModified(false);
}

} // namespace

namespace Rtf {

// Input that does not look like RTF is read as plain text. Otherwise the document is built even
// when groups are left open, and a false result with a message giving their count reports that.
bool read(const QByteArray& rtf, QTextDocument& doc, QString* error)
{
    if (error)
        error->clear();
    if (!looksLikeRtf(rtf)) {
        QString text = TextCodec::decode(rtf);
        // "\r\n" is replaced before a lone '\r', so a Windows line end becomes one line break and
        // not two.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        doc.clear();
        doc.setPlainText(text);
        doc.setModified(false);
        return true;
    }
    Reader reader(rtf);
    const qsizetype open = reader.parse();
    reader.build(doc);
    if (open > 0) {
        if (error)
            *error = QStringLiteral("De opgemaakte tekst is onvolledig: er ontbreken %1 "
                                    "afsluitende accolades.")
                         .arg(open);
        return false;
    }
    return true;
}

} // namespace Rtf
