#include "gridfiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "gridmodel.h"
#include "textcodec.h"

namespace GridFiles {

namespace {

const QChar kCr = QLatin1Char('\r');
const QChar kLf = QLatin1Char('\n');
const QChar kNul = QChar(0);
const QChar kMappedCr = QChar(9);
const QChar kMappedLf = QChar(8);
const QChar kMappedNul = QChar(1);
const QLatin1String kCrLf("\r\n");

// Counts beyond these come only from a damaged file; refusing them keeps a bad file from
// exhausting memory.
constexpr qint64 kMaxCols = 100000;
constexpr qint64 kMaxRows = 10000000;
constexpr qint64 kMaxCells = 50000000;

bool sizeAcceptable(qint64 cols, qint64 rows)
{
    return cols <= kMaxCols && rows <= kMaxRows && cols * rows <= kMaxCells;
}

void appendInt(QString& out, int value)
{
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(QLatin1String(buf, int(res.ptr - buf)));
}

bool hasLineBreak(const QString& text)
{
    return text.contains(kCr) || text.contains(kLf);
}

// Calls fn(line, number) for every line, numbering on from *number (lines count from 1); CR LF,
// CR and LF each end a line; a last line without line end counts, an empty tail after the last
// line end does not. Returns false when fn returned false (and stops there).
template <typename Fn> bool forEachLine(QStringView text, int* number, Fn fn)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar ch = text[i];
        if (ch == kCr || ch == kLf) {
            if (!fn(text.mid(start, i - start), ++*number))
                return false;
            if (ch == kCr && i + 1 < n && text[i + 1] == kLf)
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        return fn(text.mid(start), ++*number);
    return true;
}

// Hands a text file to fn(QStringView) in pieces that end after a line break (the last piece
// ends where the file ends); fn returns false to stop. The file is decoded as TextCodec::decode
// would decode it whole: UTF-8 when it starts with a byte order mark (dropped) or when all its
// bytes are valid UTF-8, Windows-1252 otherwise. Line-break bytes never occur inside a UTF-8
// sequence, so each piece decodes on its own exactly. Working in pieces keeps a large file
// from sitting in memory whole, twice over. False when reading fails.
template <typename Fn> bool forEachTextPiece(QFile& file, Fn fn)
{
    constexpr qsizetype kPiece = 1 << 20;
    const bool bom = file.peek(3) == QByteArray("\xEF\xBB\xBF");
    const qint64 start = bom ? 3 : 0;
    QByteArray buffer;

    // Calls each(bytes) for every line-aligned piece of the file from `start`.
    auto readPieces = [&](auto each) {
        if (!file.seek(start))
            return false;
        qsizetype have = 0;
        for (;;) {
            buffer.resize(have + kPiece);
            const qint64 got = file.read(buffer.data() + have, kPiece);
            if (got < 0)
                return false;
            have += got;
            const bool end = got == 0;
            qsizetype cut = have; // bytes handed on this time
            if (!end) {
                qsizetype p = have - 1;
                if (buffer.at(p) == '\r') // its LF may follow in the next piece
                    --p;
                while (p >= 0 && buffer.at(p) != '\n' && buffer.at(p) != '\r')
                    --p;
                if (p < 0)
                    continue; // one long line: read on
                cut = p + 1;
            }
            if (cut > 0 && !each(QByteArray::fromRawData(buffer.constData(), cut)))
                return true;
            std::memmove(buffer.data(), buffer.constData() + cut, have - cut);
            have -= cut;
            if (end)
                return true;
        }
    };

    bool utf8 = bom;
    if (!bom) {
        utf8 = true;
        if (!readPieces(
                [&](const QByteArray& bytes) { return utf8 = TextCodec::isValidUtf8(bytes); }))
            return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text;
    return readPieces([&](const QByteArray& bytes) {
        if (utf8) {
            text.resize(decoder.requiredSpace(bytes.size()));
            const QChar* end = decoder.appendToBuffer(text.data(), bytes);
            text.resize(end - text.constData());
        } else {
            text = TextCodec::fromCp1252(bytes);
        }
        return fn(QStringView(text));
    });
}

// A whole number of 0 or more written in decimal.
bool parseIndex(QStringView s, int* value)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok || v < 0)
        return false;
    *value = v;
    return true;
}

QString corruptFile(const QString& path)
{
    return QStringLiteral("File contains no data or corrupt file ") + path;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Line breaks written as single spaces (CR LF counts as one break).
QString flattenLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == kCr || ch == kLf) {
            out += QLatin1Char(' ');
            if (ch == kCr && i + 1 < text.size() && text[i + 1] == kLf)
                ++i;
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace

QString escapeLineBreaks(const QString& text)
{
    if (!hasLineBreak(text))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == kCr || ch == kLf) {
            out += kMappedCr;
            out += kMappedLf;
            if (ch == kCr && i + 1 < text.size() && text[i + 1] == kLf)
                ++i;
        } else if (ch == kNul) {
            out += kMappedNul;
        } else {
            out += ch;
        }
    }
    return out;
}

QString unescapeLineBreaks(const QString& text)
{
    if (!text.contains(kMappedLf))
        return text;
    QString out = text;
    for (QChar& ch : out) {
        if (ch == kMappedCr)
            ch = kCr;
        else if (ch == kMappedLf)
            ch = kLf;
        else if (ch == kMappedNul)
            ch = kNul;
    }
    return out;
}

// ---- grid cell file ----

bool saveCellFile(const GridModel& grid, const QString& path, QString* error)
{
    QSaveFile file(path);
    auto fail = [&] {
        setError(error, QStringLiteral("Het bestand %1 kan niet worden geschreven: %2")
                            .arg(path, file.errorString()));
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();

    // Written in chunks: a large grid never needs its whole text in memory twice.
    constexpr qsizetype kChunk = 1 << 18;
    QString out;
    out.reserve(kChunk + 1024);
    bool ok = true;
    auto flush = [&](bool force) {
        if (ok && (force || out.size() >= kChunk)) {
            const QByteArray bytes = out.toUtf8();
            ok = file.write(bytes) == bytes.size();
            out.resize(0);
        }
    };

    const int cols = grid.colCount();
    const int rows = grid.rowCount();
    appendInt(out, cols);
    out += QLatin1Char(',');
    appendInt(out, rows);
    out += kCrLf;
    for (int c = 0; c < cols; ++c) {
        out += QLatin1String("cw ");
        appendInt(out, c);
        out += QLatin1Char(',');
        appendInt(out, grid.colWidth(c));
        out += kCrLf;
        flush(false);
    }
    for (int r = 0; r < rows && ok; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QString text = grid.cell(c, r);
            if (text.isEmpty())
                continue;
            appendInt(out, c);
            out += QLatin1Char(',');
            appendInt(out, r);
            out += QLatin1Char(',');
            out += escapeLineBreaks(text);
            out += kCrLf;
        }
        flush(false);
    }
    flush(true);
    if (!ok || !file.commit())
        return fail();
    return true;
}

bool loadCellFile(GridModel& grid, const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("Het bestand %1 kan niet worden geopend: %2")
                            .arg(path, file.errorString()));
        return false;
    }
    bool ok = true;
    bool sized = false;
    const bool multiLine = grid.multiLineCells();
    int lineNumber = 0;
    auto onLine = [&](QStringView line, int number) {
        if (number == 1) {
            if (!line.isEmpty()) {
                const qsizetype comma = line.indexOf(QLatin1Char(','));
                int cols = 0, rows = 0;
                if (comma < 0 || !parseIndex(line.left(comma), &cols) ||
                    !parseIndex(line.mid(comma + 1), &rows) || !sizeAcceptable(cols, rows)) {
                    ok = false;
                    return false;
                }
                grid.setColCount(cols);
                grid.setRowCount(rows);
            }
            sized = true;
            ok = grid.colCount() > 0 && grid.rowCount() > 0;
            return ok;
        }
        if (line.isEmpty())
            return true;
        if (line.startsWith(QLatin1String("cw"))) {
            const QStringView rest = line.mid(2).trimmed();
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            int c = 0, width = 0;
            if (comma < 0 || !parseIndex(rest.left(comma), &c) ||
                !parseIndex(rest.mid(comma + 1).trimmed(), &width)) {
                ok = false;
                return false;
            }
            if (c < grid.colCount())
                grid.setColWidth(c, width);
            return true;
        }
        const qsizetype first = line.indexOf(QLatin1Char(','));
        const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(','), first + 1);
        int c = 0, r = 0;
        if (second < 0 || !parseIndex(line.left(first), &c) ||
            !parseIndex(line.mid(first + 1, second - first - 1), &r)) {
            ok = false;
            return false;
        }
        if (c >= grid.colCount() || r >= grid.rowCount())
            return true;
        QString value = line.mid(second + 1).toString();
        if (value.contains(kMappedLf)) {
            value = unescapeLineBreaks(value);
            if (!multiLine) {
                const qsizetype cr = value.indexOf(kCr);
                if (cr >= 0)
                    value.truncate(cr);
            }
        }
        grid.setCell(c, r, value);
        return true;
    };
    const bool read = forEachTextPiece(
        file, [&](QStringView text) { return forEachLine(text, &lineNumber, onLine); });
    if (!read) {
        setError(error, QStringLiteral("Het bestand %1 kan niet worden gelezen: %2")
                            .arg(path, file.errorString()));
        return false;
    }
    if (!sized && ok && (grid.colCount() == 0 || grid.rowCount() == 0))
        ok = false; // an empty file leaves the counts, which must then hold something
    if (!ok)
        setError(error, corruptFile(path));
    return ok;
}

// ---- grid memo text ----

QString toMemoText(const GridModel& grid, const MemoOptions& options)
{
    QString out;
    const int cols = grid.colCount();
    const int rows = grid.rowCount();
    qsizetype estimate = 0; // room for the whole text at once saves copying a large one
    for (int c = 0; c < cols; ++c)
        for (int r = std::max(0, options.firstRow); r < rows; ++r)
            estimate += grid.cell(c, r).size() + 16;
    out.reserve(estimate);
    for (int c = 0; c < cols; ++c) {
        for (int r = std::max(0, options.firstRow); r < rows; ++r) {
            QString text = grid.cell(c, r);
            if (options.nonEmptyOnly && text.isEmpty())
                continue;
            if (options.skipCell && options.skipCell(c, r))
                continue;
            if (options.transform)
                text = options.transform(c, r, text);
            if (hasLineBreak(text))
                text = options.escapeLineBreaks ? escapeLineBreaks(text) : flattenLineBreaks(text);
            appendInt(out, c);
            out += QLatin1Char('~');
            appendInt(out, r);
            out += QLatin1Char('~');
            out += text;
            out += kCrLf;
        }
    }
    return out;
}

bool fromMemoText(GridModel& grid, const QString& text, const MemoOptions& options, QString* error)
{
    if (options.clearFirst)
        grid.clear();
    if (options.rowCountFirst >= 0)
        grid.setRowCount(options.rowCountFirst);

    // Parse first so the grid grows once; a bad line ends the reading, the lines before it are
    // still applied.
    struct Entry {
        int c;
        int r;
        QStringView value;
    };
    std::vector<Entry> entries;
    int maxC = -1, maxR = -1;
    QString failure;
    int lineNumber = 0;
    forEachLine(text, &lineNumber, [&](QStringView line, int number) {
        if (line.isEmpty())
            return true;
        const qsizetype first = line.indexOf(QLatin1Char('~'));
        const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char('~'), first + 1);
        const QStringView colText = first < 0 ? line : line.left(first);
        const QStringView rowText = first < 0    ? QStringView()
                                    : second < 0 ? line.mid(first + 1)
                                                 : line.mid(first + 1, second - first - 1);
        Entry e{0, 0, second < 0 ? QStringView() : line.mid(second + 1)};
        if (!parseIndex(colText, &e.c) || !parseIndex(rowText, &e.r) ||
            !sizeAcceptable(qint64(e.c) + 1, qint64(e.r) + 1) ||
            !sizeAcceptable(qint64(std::max(maxC, e.c)) + 1, qint64(std::max(maxR, e.r)) + 1)) {
            failure = QStringLiteral("Ongeldige regel %1 in de gridgegevens: \"%2\"")
                          .arg(number)
                          .arg(line.left(80).toString());
            return false;
        }
        maxC = std::max(maxC, e.c);
        maxR = std::max(maxR, e.r);
        entries.push_back(e);
        return true;
    });
    if (maxC >= grid.colCount())
        grid.setColCount(maxC + 1);
    if (maxR >= grid.rowCount())
        grid.setRowCount(maxR + 1);
    for (const Entry& e : entries) {
        QString value = e.value.toString();
        if (options.escapeLineBreaks)
            value = unescapeLineBreaks(value);
        grid.setCell(e.c, e.r, value);
    }
    if (!failure.isEmpty()) {
        setError(error, failure);
        return false;
    }
    return true;
}

} // namespace GridFiles
