/*
 * Reads and edits an INI-style profile file while keeping every other line as written. The file is
 * held as a list of parsed lines, and refresh() reloads the list whenever the file's stat stamp
 * changes, so each read sees the disk contents. Section and key names match case-insensitively,
 * and reads use the first matching entry in file order. Writes copy the lines, apply a change, and
 * save the whole file through QSaveFile as UTF-8 with CRLF line ends. Memory takes the new lines
 * only after a successful save.
 */
#include "profilefile.h"

#include <QFile>
#include <QSaveFile>

#include <limits>

#include <sys/stat.h>

#include "textcodec.h"

namespace {

// Each file line keeps its original text, so unchanged lines are written back exactly; kind
// decides how reads and writes treat it.
struct Line {
    enum Kind { Other, Header, Entry };
    Kind kind = Other;
    QString text;  // the line as it stands in the file
    QString name;  // Header: section name; Entry: key (both trimmed)
    QString value; // Entry: value after the first "=", trimmed
};

// Blank and ';' lines stay Other, '[...]' becomes a Header named by the text up to the last ']',
// and 'key=value' becomes an Entry. Example: '[Main] x' gives Header 'Main', and 'a = b = c' gives
// Entry 'a' with value 'b = c'.
Line parseLine(const QString& text)
{
    Line line;
    line.text = text;
    const QString t = text.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return line;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
        // Index 0 is the '[' itself, so close > 0 only requires a ']' somewhere after it; '[]'
        // gives a header with an empty name.
        if (close > 0) {
            line.kind = Line::Header;
            line.name = t.mid(1, close - 1).trimmed();
        }
        // "[" without "]" is neither a header nor an entry.
        return line;
    }
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // A line starting with '=' has no key and stays Other.
    if (eq > 0) {
        const QString key = t.left(eq).trimmed();
        if (!key.isEmpty()) {
            line.kind = Line::Entry;
            line.name = key;
            line.value = t.mid(eq + 1).trimmed();
        }
    }
    return line;
}

// Section and key names compare case-insensitively throughout.
bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Used to refuse names and values that would split into extra lines when saved.
bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// Identity of the file on disk: a save through QSaveFile replaces the file, so the inode
// changes with every save; size and nanosecond modification time catch writes in place.
struct Stamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

// A failed stat, such as for a missing file, gives a default Stamp with exists false, so a file
// appearing or vanishing counts as a change.
Stamp stampOf(const QString& path)
{
    Stamp s;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    // The seconds and nanoseconds fields combine into one count; for example, 2 s and 5 ns give
    // 2000000005.
    s.mtimeNs = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

// Decimal with optional sign, or hexadecimal written "$1F" / "0x1F" (values up to 32 bits,
// taken as two's complement like the original's integer conversion).
bool parseInteger(const QString& text, int* out)
{
    QString s = text;
    // The sign comes before any hex prefix: '-$10' parses as -16.
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.startsWith(QLatin1Char('-'));
        s.remove(0, 1);
    }
    if (s.isEmpty())
        return false;
    int base = 10;
    if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    if (s.isEmpty())
        return false;
    // Each remaining character must be a digit of the base, so spaces, a second sign or an inner
    // prefix reject the text.
    for (QChar c : s) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hex = (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!digit && !(base == 16 && hex))
            return false;
    }
    bool ok = false;
    const qulonglong magnitude = s.toULongLong(&ok, base);
    if (!ok)
        return false;
    qlonglong value;
    // Hex keeps the low 32 bits as a signed int: '$FFFFFFFF' gives -1 and '$80000000' gives
    // -2147483648.
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFULL)
            return false;
        value = qint32(quint32(magnitude));
    } else {
        // The decimal limit is 2147483648 so that '-2147483648' fits; '2147483648' without a minus
        // gets past this and fails the range check below.
        if (magnitude > 0x80000000ULL)
            return false;
        value = qlonglong(magnitude);
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    *out = int(value);
    return true;
}

} // namespace

// State behind d: the path, the parsed lines and the stamp they were read at.
struct ProfileFile::Data {
    QString path;
    QList<Line> lines;
    Stamp stamp;
    bool readable = true; // false: the file exists but could not be read

    // Brings the lines up to date with the file on disk.
    void refresh()
    {
        const Stamp now = stampOf(path);
        // Reloads only when the stamp differs or the last read failed, so reading an unchanged
        // file costs one stat call.
        if (now == stamp && readable)
            return;
        stamp = now;
        lines.clear();
        readable = true;
        // A missing file reads as empty with readable true, so a write can create it.
        if (!now.exists)
            return;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            // modify() then refuses to save until a later refresh reads the file.
            readable = false;
            return;
        }
        const QString text = TextCodec::decode(f.readAll());
        // Split on LF only; the CR of each CRLF is chopped below, so CRLF and LF files both parse.
        QStringList raw = text.split(QLatin1Char('\n'));
        // Text ending in a line break yields an empty last piece. Dropping it keeps save() from
        // adding a blank line on every round trip.
        if (!raw.isEmpty() && raw.last().isEmpty())
            raw.removeLast(); // the final line end
        lines.reserve(raw.size());
        for (QString& r : raw) {
            if (r.endsWith(QLatin1Char('\r')))
                r.chop(1);
            lines.append(parseLine(r));
        }
    }

    // Writes each line followed by CRLF, as UTF-8, through QSaveFile. Lines and stamp change only
    // after commit, and the new stamp keeps the next refresh() from rereading the file.
    bool save(const QList<Line>& newLines)
    {
        QString text;
        for (const Line& l : newLines) {
            text += l.text;
            text += QLatin1String("\r\n");
        }
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const QByteArray bytes = text.toUtf8();
        if (f.write(bytes) != bytes.size() || !f.commit())
            return false;
        lines = newLines;
        stamp = stampOf(path);
        return true;
    }

    // Applies a change to a copy of the current lines and saves it; the change reports
    // whether it changed anything. Nothing changes in memory when saving fails.
    template <typename Change> bool modify(Change change)
    {
        refresh();
        if (!readable)
            return false; // saving would overwrite a file we could not read
        QList<Line> copy = lines;
        // A change that reports nothing changed skips the save and still counts as success.
        if (!change(copy))
            return true;
        return save(copy);
    }

    // Calls visit(index) for every line inside a section of the given name (not the
    // headers), in file order.
    template <typename Visit>
    static void forSection(const QList<Line>& ls, const QString& section, Visit visit)
    {
        // Lines before the first header belong to no section. A later header with the same name
        // opens it again, so repeated sections are visited as one.
        bool inside = false;
        for (qsizetype i = 0; i < ls.size(); ++i) {
            if (ls[i].kind == Line::Header)
                inside = same(ls[i].name, section);
            else if (inside)
                visit(i);
        }
    }

    static qsizetype findEntry(const QList<Line>& ls, const QString& section, const QString& key)
    {
        qsizetype found = -1;
        // found < 0 keeps the first match across all same-named sections.
        forSection(ls, section, [&](qsizetype i) {
            if (found < 0 && ls[i].kind == Line::Entry && same(ls[i].name, key))
                found = i;
        });
        return found;
    }

    const Line* entry(const QString& section, const QString& key)
    {
        refresh();
        // Names are trimmed here as in the writers, so ' Main ' finds section 'Main'.
        const qsizetype i = findEntry(lines, section.trimmed(), key.trimmed());
        // The pointer points into lines and stays valid only until the next refresh() or save()
        // replaces them.
        return i < 0 ? nullptr : &lines[i];
    }
};

ProfileFile::ProfileFile(const QString& path) : d(std::make_unique<Data>())
{
    d->path = path;
    // Reads the file at once; a missing file starts out empty.
    d->refresh();
}

ProfileFile::~ProfileFile() = default;

QString ProfileFile::fileName() const
{
    return d->path;
}

QString ProfileFile::readString(const QString& section, const QString& key,
                                const QString& def) const
{
    const Line* e = d->entry(section, key);
    return e ? e->value : def;
}

int ProfileFile::readInteger(const QString& section, const QString& key, int def) const
{
    const Line* e = d->entry(section, key);
    int value = def;
    // A value that is not a valid integer, such as '12x', gives def.
    if (e && parseInteger(e->value, &value))
        return value;
    return def;
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool def) const
{
    // Any non-zero integer reads as true; a non-numeric value falls back to def.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString sec = section.trimmed();
    const QString k = key.trimmed();
    // Refuses names and values that would read back differently. A line break would split the
    // line, '=' in a key would move the split, and a key starting with ';' or '[' would read as a
    // comment or header.
    if (sec.isEmpty() || k.isEmpty() || hasLineBreak(sec) || hasLineBreak(k) ||
        hasLineBreak(value) || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) ||
        k.startsWith(QLatin1Char('[')))
        return false;

    return d->modify([&](QList<Line>& ls) {
        const qsizetype existing = Data::findEntry(ls, sec, k);
        if (existing >= 0) {
            // Rebuilt with the stored key's spelling, so writing in another case keeps the file's
            // name. Identical text means there is nothing to save.
            const QString text = ls[existing].name + QLatin1Char('=') + value;
            if (ls[existing].text == text)
                return false;
            ls[existing] = parseLine(text);
            return true;
        }
        const Line entry = parseLine(k + QLatin1Char('=') + value);
        // A new entry goes after the last entry of the first section of that name, or
        // straight after its header.
        qsizetype header = -1;
        for (qsizetype i = 0; i < ls.size() && header < 0; ++i)
            if (ls[i].kind == Line::Header && same(ls[i].name, sec))
                header = i;
        if (header >= 0) {
            qsizetype at = header + 1;
            // at moves past each entry but not past trailing comments or blank lines, so a new key
            // lands right after the section's last entry.
            for (qsizetype i = header + 1; i < ls.size() && ls[i].kind != Line::Header; ++i)
                if (ls[i].kind == Line::Entry)
                    at = i + 1;
            ls.insert(at, entry);
            return true;
        }
        if (!ls.isEmpty() && !ls.last().text.trimmed().isEmpty())
            ls.append(parseLine(QString())); // blank line between sections
        // A section not yet in the file is appended at its end.
        ls.append(parseLine(QLatin1Char('[') + sec + QLatin1Char(']')));
        ls.append(entry);
        return true;
    });
}

bool ProfileFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool ProfileFile::writeBool(const QString& section, const QString& key, bool value)
{
    // Written as 1 or 0, which readBool() reads back.
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList ProfileFile::readSection(const QString& section) const
{
    d->refresh();
    QStringList out;
    Data::forSection(d->lines, section.trimmed(), [&](qsizetype i) {
        const Line& l = d->lines[i];
        // Each entry as 'key=value' with trimmed parts, including duplicate keys and entries from
        // repeated sections.
        if (l.kind == Line::Entry)
            out.append(l.name + QLatin1Char('=') + l.value);
    });
    return out;
}

QStringList ProfileFile::readSectionKeys(const QString& section) const
{
    d->refresh();
    QStringList out;
    Data::forSection(d->lines, section.trimmed(), [&](qsizetype i) {
        const Line& l = d->lines[i];
        // Each key is listed once, in its first spelling.
        if (l.kind == Line::Entry && !out.contains(l.name, Qt::CaseInsensitive))
            out.append(l.name);
    });
    return out;
}

QStringList ProfileFile::readSectionNames() const
{
    d->refresh();
    QStringList out;
    // Each section name is listed once, in its first spelling, in file order.
    for (const Line& l : std::as_const(d->lines))
        if (l.kind == Line::Header && !out.contains(l.name, Qt::CaseInsensitive))
            out.append(l.name);
    return out;
}

bool ProfileFile::sectionExists(const QString& section) const
{
    d->refresh();
    bool found = false;
    // A section with only a header, comments or blank lines counts as absent.
    Data::forSection(d->lines, section.trimmed(),
                     [&](qsizetype i) { found = found || d->lines[i].kind == Line::Entry; });
    return found;
}

bool ProfileFile::valueExists(const QString& section, const QString& key) const
{
    return d->entry(section, key) != nullptr;
}

bool ProfileFile::eraseSection(const QString& section)
{
    const QString sec = section.trimmed();
    return d->modify([&](QList<Line>& ls) {
        QList<Line> kept;
        kept.reserve(ls.size());
        bool inside = false;
        for (const Line& l : std::as_const(ls)) {
            // Each header of that name, and every line up to the next other header, is dropped,
            // comments and blanks included; lines before the first header are kept.
            if (l.kind == Line::Header)
                inside = same(l.name, sec);
            if (!inside)
                kept.append(l);
        }
        // Same size means nothing matched, so nothing is saved.
        if (kept.size() == ls.size())
            return false;
        ls = std::move(kept);
        return true;
    });
}

bool ProfileFile::deleteKey(const QString& section, const QString& key)
{
    const QString sec = section.trimmed();
    const QString k = key.trimmed();
    return d->modify([&](QList<Line>& ls) {
        QList<qsizetype> doomed;
        // Collects every entry of that key in all same-named sections, not only the first one that
        // reads see.
        Data::forSection(ls, sec, [&](qsizetype i) {
            if (ls[i].kind == Line::Entry && same(ls[i].name, k))
                doomed.append(i);
        });
        // Removed from the end so that the earlier indices in doomed stay valid.
        for (qsizetype n = doomed.size() - 1; n >= 0; --n)
            ls.removeAt(doomed[n]);
        return !doomed.isEmpty();
    });
}
