// Writing a QTextDocument as RTF in the dialect of the Windows rich-text control: tables of
// the fonts and colours used, then the paragraphs with only the formats that change.

#include "rtf.h"

#include "textcodec.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <vector>

namespace {

// 15 twips per pixel at 96 dpi; the reader uses the inverse.
constexpr double kTwipsPerPixel = 1440.0 / 96.0;
// The reader removes this same hang again, so list indents survive a write and a read.
constexpr int kListHangTwips = 360; // room for the bullet or number left of the text

// The format of a run as the reader of the RTF will see it.
struct RunFormat {
    QString family;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // 1 superscript, -1 subscript, 0 neither, as in the reader's CharState.
    int vertical = 0;
    QColor foreground; // invalid = automatic
    QColor background;
};

// Compared as a whole between paragraphs, so any changed field makes the full paragraph format be
// written again.
struct ParaFormat {
    int align = 0;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    int listStyle = 0; // QTextListFormat::Style (all below 0), 0 = not in a list
    bool operator==(const ParaFormat&) const = default;
};

// Appends RTF and keeps track of whether a control word needs its delimiting space before
// text that follows.
class Output {
public:
    // Leaves the word open: the next plain character gets a space first, while a backslash, a
    // brace or a number can follow directly.
    void word(const char* w)
    {
        m_out += '\\';
        m_out += w;
        m_delimit = true;
    }
    // The number ends the name by itself; the word stays open, so text after it still gets its
    // space.
    void word(const char* w, int n)
    {
        word(w);
        m_out += QByteArray::number(n);
    }
    // Raw text closes any open word by itself, so no space is added after it.
    void raw(const char* s)
    {
        m_out += s;
        m_delimit = false;
    }
    void text(QStringView s);
    QByteArray result() const { return m_out; }

private:
    // After \b, the letter x comes out as "\b x"; the reader consumes that space as the delimiter,
    // not as text.
    void plain(char c)
    {
        if (m_delimit)
            m_out += ' ';
        m_out += c;
        m_delimit = false;
    }

    QByteArray m_out;
    bool m_delimit = false;
};

// Windows-1252 byte of a character from 0x80 up, or 0 when the code page has none.
uchar cp1252Byte(char16_t u)
{
    // Built once: what each byte from 0x80 to 0xFF decodes to, searched linearly. A character
    // whose byte there is 0xE9 is written by text() as \'e9.
    static const std::vector<char16_t> table = [] {
        QByteArray bytes;
        for (int b = 0x80; b <= 0xFF; ++b)
            bytes += char(b);
        const QString s = TextCodec::fromCp1252(bytes);
        return std::vector<char16_t>(s.utf16(), s.utf16() + s.size());
    }();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == u)
            return uchar(0x80 + i);
    return 0;
}

void Output::text(QStringView s)
{
    static const char kHex[] = "0123456789abcdef";
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            raw("\\");
            m_out += char(u);
        } else if (u == u'\t') {
            word("tab");
        } else if (u == 0x2028) {
            word("line");
        } else if (u == 0x00A0) {
            raw("\\~");
        } else if (u == 0x00AD) {
            raw("\\-");
        } else if (u == 0x2011) {
            raw("\\_");
        } else if (u >= 0x20 && u < 0x7F) {
            plain(char(u));
        } else if (const uchar b = u >= 0x80 ? cp1252Byte(u) : 0) {
            raw("\\'");
            m_out += kHex[b >> 4];
            m_out += kHex[b & 15];
        } else {
            // Everything else, surrogate halves included, as a signed 16-bit number with '?'
            // for readers that do not know \u.
            word("u", u > 32767 ? int(u) - 65536 : int(u));
            raw("?"); // ends the number; no delimiting space needed
        }
    }
}

// These styles are written as bullets; every other style as a numbered list.
bool isBulletStyle(int style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// Works in two passes: write() first gathers every font and colour into the tables, then writes
// the paragraphs, and fontIndex() and colorIndex() look up what the first pass gathered.
class Writer {
public:
    explicit Writer(const QTextDocument& doc) : m_doc(doc), m_default(doc.defaultFont()) {}
    QByteArray write();

private:
    RunFormat runFormat(const QTextCharFormat& f) const;
    ParaFormat paraFormat(const QTextBlock& block) const;
    void collect(const RunFormat& r);
    int fontIndex(const QString& family) const { return int(m_fonts.indexOf(family)); }
    int colorIndex(const QColor& c) const;
    void switchTo(const RunFormat& r);
    void paragraphFormat(const ParaFormat& p);

    const QTextDocument& m_doc;
    QFont m_default;
    QStringList m_fonts;
    // Colours in order of first use; an entry's table index is its position plus one, 0 being
    // automatic.
    std::vector<QRgb> m_colors;
    Output m_out;
    // The format last written, so switchTo() emits only differences; m_started forces font and
    // size for the first run.
    RunFormat m_current;
    bool m_started = false;
};

RunFormat Writer::runFormat(const QTextCharFormat& f) const
{
    // Properties the character format leaves unset take the document's default font.
    const QFont font = f.font().resolve(m_default);
    RunFormat r;
    r.family = font.family();
    if (r.family.isEmpty())
        r.family = QStringLiteral("Arial");
    r.family.remove(u';'); // ends the name in the font table
    double points = font.pointSizeF();
    // A size in pixels converts at 96 dpi, so 16 px gives 12 pt; with no size at all, 12 pt is
    // used.
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 72.0 / 96.0;
    if (points <= 0)
        points = 12;
    // Stored in half-points, limited to 1..3276: 10.5 pt gives 21.
    r.halfPoints = std::clamp(qRound(points * 2), 1, 3276);
    r.bold = font.bold();
    r.italic = font.italic();
    r.underline = font.underline();
    r.strike = font.strikeOut();
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        r.vertical = 1;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        r.vertical = -1;
    // A NoBrush brush means no colour was set; the colour stays invalid and is written as
    // automatic.
    if (f.foreground().style() != Qt::NoBrush)
        r.foreground = f.foreground().color();
    if (f.background().style() != Qt::NoBrush)
        r.background = f.background().color();
    return r;
}

ParaFormat Writer::paraFormat(const QTextBlock& block) const
{
    const QTextBlockFormat bf = block.blockFormat();
    ParaFormat p;
    // Only the horizontal bits count; AlignLeft and no alignment both give 0.
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        p.align = 1;
    else if (a & Qt::AlignJustify)
        p.align = 3;
    else if (a & Qt::AlignRight)
        p.align = 2;
    p.left = qRound(bf.leftMargin() * kTwipsPerPixel);
    p.right = qRound(bf.rightMargin() * kTwipsPerPixel);
    p.first = qRound(bf.textIndent() * kTwipsPerPixel);
    p.before = qRound(bf.topMargin() * kTwipsPerPixel);
    p.after = qRound(bf.bottomMargin() * kTwipsPerPixel);
    // A list item moves its margin right by the hang and pulls its first line back into it, so a 0
    // px margin becomes \li360\fi-360.
    if (const QTextList* list = block.textList()) {
        const QTextListFormat::Style style = list->format().style();
        p.listStyle =
            style == QTextListFormat::ListStyleUndefined ? QTextListFormat::ListDisc : style;
        p.left += kListHangTwips;
        p.first = -kListHangTwips;
    }
    return p;
}

void Writer::collect(const RunFormat& r)
{
    // Families and colours are added once, in order of first use, which fixes their table indices.
    if (!m_fonts.contains(r.family))
        m_fonts << r.family;
    // colorIndex() returns 0 for a colour that is not in the table yet.
    for (const QColor& c : {r.foreground, r.background})
        if (c.isValid() && colorIndex(c) == 0)
            m_colors.push_back(qRgb(c.red(), c.green(), c.blue()));
}

int Writer::colorIndex(const QColor& c) const
{
    if (!c.isValid())
        return 0;
    const QRgb rgb = qRgb(c.red(), c.green(), c.blue());
    for (size_t i = 0; i < m_colors.size(); ++i)
        if (m_colors[i] == rgb)
            return int(i) + 1;
    return 0;
}

void Writer::switchTo(const RunFormat& r)
{
    const RunFormat& c = m_current;
    // Font and size are written for the first run in any case; the other attributes are compared
    // with RunFormat's defaults, which match the reader's initial CharState.
    if (!m_started || r.family != c.family)
        m_out.word("f", fontIndex(r.family));
    if (!m_started || r.halfPoints != c.halfPoints)
        m_out.word("fs", r.halfPoints);
    if (r.bold != c.bold)
        m_out.word(r.bold ? "b" : "b0");
    if (r.italic != c.italic)
        m_out.word(r.italic ? "i" : "i0");
    if (r.underline != c.underline)
        m_out.word(r.underline ? "ul" : "ulnone");
    if (r.strike != c.strike)
        m_out.word(r.strike ? "strike" : "strike0");
    if (r.vertical != c.vertical)
        m_out.word(r.vertical > 0 ? "super" : r.vertical < 0 ? "sub" : "nosupersub");
    if (colorIndex(r.foreground) != colorIndex(c.foreground))
        m_out.word("cf", colorIndex(r.foreground));
    // The background goes out as \highlight, which the reader also takes as background.
    if (colorIndex(r.background) != colorIndex(c.background))
        m_out.word("highlight", colorIndex(r.background));
    m_current = r;
    m_started = true;
}

void Writer::paragraphFormat(const ParaFormat& p)
{
    // Every changed paragraph format starts from \pard, so all non-zero values are written again;
    // character formatting is not reset by it.
    m_out.word("pard");
    if (p.listStyle != 0) {
        // The \pn destination is starred, so readers that do not know it skip it. A level word
        // tells bullets from numbering and a second word gives the numbering style, as the
        // reader's ListDef case expects.
        m_out.raw("{\\*\\pn");
        switch (p.listStyle) {
        case QTextListFormat::ListDecimal:
            m_out.word("pnlvlbody");
            m_out.word("pndec");
            break;
        case QTextListFormat::ListLowerAlpha:
            m_out.word("pnlvlbody");
            m_out.word("pnlcltr");
            break;
        case QTextListFormat::ListUpperAlpha:
            m_out.word("pnlvlbody");
            m_out.word("pnucltr");
            break;
        case QTextListFormat::ListLowerRoman:
            m_out.word("pnlvlbody");
            m_out.word("pnlcrm");
            break;
        case QTextListFormat::ListUpperRoman:
            m_out.word("pnlvlbody");
            m_out.word("pnucrm");
            break;
        default:
            m_out.word("pnlvlblt");
            break;
        }
        m_out.word("pnf", 0);
        m_out.word("pnindent", 0);
        if (isBulletStyle(p.listStyle)) {
            // Closes both the bullet text group and the \pn group.
            m_out.raw("{\\pntxtb\\bullet}}");
        } else {
            m_out.word("pnstart", 1);
            // Numbered lists start at 1 with '.' after the number; the two braces close the text
            // group and the \pn group.
            m_out.raw("{\\pntxta.}}");
        }
    }
    // Index 0 is left alignment, the default, which is never written.
    static const char* kAlign[] = {nullptr, "qc", "qr", "qj"};
    if (p.align != 0)
        m_out.word(kAlign[p.align]);
    if (p.first != 0)
        m_out.word("fi", p.first);
    if (p.left != 0)
        m_out.word("li", p.left);
    if (p.right != 0)
        m_out.word("ri", p.right);
    if (p.before != 0)
        m_out.word("sb", p.before);
    if (p.after != 0)
        m_out.word("sa", p.after);
}

QByteArray Writer::write()
{
    // The tables first: every font and colour the text uses.
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
        if (b.length() <= 1) // only the paragraph mark: its format is written
            collect(runFormat(b.charFormat()));
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                collect(runFormat(it.fragment().charFormat()));
    }

    // \deff0 makes the first gathered family the default font, and the code page is declared as
    // Windows-1252 to match the \'hh bytes text() writes.
    m_out.raw("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out.raw("{");
        m_out.word("f", i);
        m_out.word("fnil");
        m_out.word("fcharset", 0);
        // Family names go through text(), so braces and non-ASCII characters are escaped.
        m_out.text(m_fonts[i]);
        m_out.raw(";}");
    }
    m_out.raw("}\r\n");
    if (!m_colors.empty()) {
        // The leading ';' is the empty entry 0, automatic, so gathered colours start at index 1,
        // as colorIndex() counts them.
        m_out.raw("{\\colortbl ;");
        for (const QRgb c : m_colors) {
            m_out.word("red", qRed(c));
            m_out.word("green", qGreen(c));
            m_out.word("blue", qBlue(c));
            m_out.raw(";");
        }
        m_out.raw("}\r\n");
    }
    m_out.word("viewkind", 4);
    m_out.word("uc", 1);

    ParaFormat previous;
    bool first = true;
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
        const ParaFormat p = paraFormat(b);
        // Paragraph format is written only when it differs from the previous paragraph's; the
        // reader keeps paragraph state until the next \pard.
        if (first || !(p == previous))
            paragraphFormat(p);
        first = false;
        previous = p;
        // The shown bullet or number goes in \pntext, which the reader keeps out of the text and
        // uses only to guess the list kind.
        if (const QTextList* list = b.textList()) {
            m_out.raw("{\\pntext\\f0 ");
            if (isBulletStyle(p.listStyle))
                m_out.word("bullet");
            else
                m_out.text(list->itemText(b));
            m_out.word("tab");
            m_out.raw("}");
        }
        bool any = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.length() == 0)
                continue;
            switchTo(runFormat(fragment.charFormat()));
            m_out.text(fragment.text());
            any = true;
        }
        if (!any) // an empty paragraph keeps the format typed text will get
            switchTo(runFormat(b.charFormat()));
        // Every block ends with \par, the last one included; the reader adds no paragraph after a
        // final \par, so the number of blocks is kept.
        m_out.word("par");
        m_out.raw("\r\n");
    }
    m_out.raw("}");
    return m_out.result();
}

} // namespace

namespace Rtf {

// Uses a fresh Writer for each call, because write() fills its tables and current format.
QByteArray write(const QTextDocument& doc)
{
    return Writer(doc).write();
}

} // namespace Rtf
