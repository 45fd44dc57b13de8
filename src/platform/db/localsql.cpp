/*
 * Rewrites and inspects SQL text for SQLite without a parser. Each public function first builds a
 * masked copy in which quoted literals, quoted names and comments are blanked at their own length.
 * It looks for keywords, parentheses and commas in that copy, then cuts the pieces out of the
 * original at the same positions. translateDdl maps column types through mapColumns, mapDefinition
 * and mapType. The parse and select helpers recognise statement shapes by anchored,
 * case-insensitive regular expressions, built once as function-local statics.
 */
#include "localsql.h"

#include <QRegularExpression>

namespace LocalSql {

namespace {

constexpr QChar kFill = u'_';

// The text with the inside of every quoted literal or name replaced by a filler, and every
// comment by spaces, at the same length: structure found in the masked text lies at the same
// positions in the original.
QString masked(const QString& text)
{
    QString m = text;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // A literal or name with no closing quote is filled to the end of the text, and so is a block
    // comment with no closing mark. Example: 'it''s' becomes '_____': the doubled quote is skipped
    // as part of the literal, and both outer quotes stay.
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (text.at(j) == close) {
                    if (close != u']' && j + 1 < n && text.at(j + 1) == close) {
                        j += 2; // doubled quote inside the literal
                        continue;
                    }
                    break;
                }
                ++j;
            }
            for (qsizetype k = i + 1; k < j && k < n; ++k)
                m[k] = kFill;
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && text.at(i + 1) == u'-') {
            qsizetype j = i;
            while (j < n && text.at(j) != u'\n')
                m[j++] = u' ';
            i = j;
        } else if (c == u'/' && i + 1 < n && text.at(i + 1) == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype j = end < 0 ? n : end + 2;
            for (qsizetype k = i; k < j; ++k)
                m[k] = u' ';
            i = j;
        } else {
            ++i;
        }
    }
    return m;
}

// Position of the parenthesis closing the one at open, or -1.
qsizetype matchingParen(const QString& m, qsizetype open)
{
    // The depth count starts at the parenthesis at open, so that character must be "(" for the
    // result to make sense. Unbalanced text gives -1.
    int depth = 0;
    for (qsizetype i = open; i < m.size(); ++i) {
        if (m.at(i) == u'(')
            ++depth;
        else if (m.at(i) == u')' && --depth == 0)
            return i;
    }
    return -1;
}

struct Range {
    qsizetype start;
    qsizetype length;
};

// Splits [from, to) at commas outside parentheses, so "numeric(10,2)" stays in one piece. The
// result always has at least one range: an empty span or a trailing comma gives an empty last
// range. Parentheses inside quotes do not count, because m is the masked text.
QList<Range> topLevelRanges(const QString& m, qsizetype from, qsizetype to)
{
    QList<Range> ranges;
    int depth = 0;
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = m.at(i);
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (c == u',' && depth == 0) {
            ranges.append({start, i - start});
            start = i + 1;
        }
    }
    ranges.append({start, to - start});
    return ranges;
}

// A table or column name at pos (quoted or bare); end receives the position after it.
QString nameAt(const QString& text, const QString& m, qsizetype pos, qsizetype* end)
{
    if (pos >= text.size()) {
        *end = pos;
        return QString();
    }
    const QChar c = text.at(pos);
    // In the masked text the inside of a quoted name is filled, so the first closing character
    // found is the real closing quote even when doubled quotes appear inside. The doubled quotes
    // are then collapsed in the returned name, e.g. "a""b" -> a"b.
    if (c == u'"' || c == u'`' || c == u'[' || c == u'\'') {
        const QChar close = c == u'[' ? QChar(u']') : c;
        qsizetype j = pos + 1;
        while (j < m.size() && m.at(j) != close)
            ++j;
        *end = qMin(j + 1, text.size());
        QString inner = text.mid(pos + 1, j - pos - 1);
        if (close != u']')
            inner.replace(QString(2, close), QString(close));
        return inner;
    }
    // A bare name ends at a space, parenthesis, comma or semicolon, so a dotted name such as s.t
    // is returned whole.
    qsizetype j = pos;
    while (j < m.size() && !m.at(j).isSpace() && m.at(j) != u'(' && m.at(j) != u')' &&
           m.at(j) != u',' && m.at(j) != u';')
        ++j;
    *end = j;
    return text.mid(pos, j - pos);
}

qsizetype skipSpaces(const QString& m, qsizetype pos)
{
    while (pos < m.size() && m.at(pos).isSpace())
        ++pos;
    return pos;
}

QRegularExpression ci(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

// Maps the type at the start of a column definition's remainder (after the name).
QString mapType(const QString& rest)
{
    struct Rule {
        QRegularExpression re;
        QString sqlite; // "%1" takes the size
        bool autoInc;
    };
    // Rules are tried in order and the first match wins. The sized string rule must come before
    // the bare string rule: otherwise "string(30)" would match \bstring and become "TEXT(30)"
    // instead of "VARCHAR(30)".
    static const QList<Rule> rules = {
        {ci(QStringLiteral(R"(^(?:string|varchar|char|character)\s*\(\s*(\d+)\s*\))")),
         QStringLiteral("VARCHAR(%1)"), false},
        {ci(QStringLiteral(R"(^(?:memo|text|string)\b)")), QStringLiteral("TEXT"), false},
        {ci(QStringLiteral(R"(^autoinc\b)")), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
         true},
        {ci(QStringLiteral(R"(^(?:integer|int|smallint|largeint)\b)")), QStringLiteral("INTEGER"),
         false},
        {ci(QStringLiteral(R"(^(?:boolean|bool|logical)\b)")), QStringLiteral("BOOLEAN"), false},
        {ci(QStringLiteral(R"(^(?:date|datetime|timestamp|time)\b)")), QStringLiteral("TEXT"),
         false},
        {ci(QStringLiteral(R"(^(?:graphic|blob)\b)")), QStringLiteral("BLOB"), false},
        {ci(QStringLiteral(R"(^(?:float|double|currency)\b)")), QStringLiteral("REAL"), false},
    };
    for (const Rule& rule : rules) {
        const QRegularExpressionMatch mt = rule.re.match(rest);
        if (!mt.hasMatch())
            continue;
        QString tail = rest.mid(mt.capturedLength());
        // The AutoInc replacement already carries PRIMARY KEY and AUTOINCREMENT, so these words
        // are removed from the tail to avoid writing them twice. Example: "AutoInc PRIMARY KEY" ->
        // "INTEGER PRIMARY KEY AUTOINCREMENT".
        if (rule.autoInc) {
            static const QRegularExpression pk =
                ci(QStringLiteral(R"(\s*\bprimary\s+key\b|\s*\bautoincrement\b)"));
            tail.remove(pk);
        }
        const QString type =
            rule.sqlite.contains(u'%') ? rule.sqlite.arg(mt.captured(1)) : rule.sqlite;
        return type + tail;
    }
    // A type no rule matches, such as an SQLite type already present, is returned unchanged.
    return rest;
}

QString mapDefinition(const QString& definition)
{
    const QString def = definition.trimmed();
    if (def.isEmpty())
        return definition;
    // Table constraints are not column definitions and pass through untouched.
    static const QRegularExpression constraint =
        ci(QStringLiteral(R"(^(?:constraint|primary|unique|check|foreign)\b)"));
    if (constraint.match(def).hasMatch())
        return definition;
    const QString m = masked(def);
    qsizetype nameEnd = 0;
    nameAt(def, m, 0, &nameEnd);
    const qsizetype restStart = skipSpaces(m, nameEnd);
    // A column name with no type after it is left as written.
    if (restStart >= def.size())
        return definition;
    // The name and the type are joined by exactly one space, whatever spacing stood between them
    // before.
    const QString mapped = def.left(nameEnd) + u' ' + mapType(def.mid(restStart));
    // Keep the whitespace around the definition (line breaks of the original text).
    const qsizetype lead = definition.indexOf(def.at(0));
    const QString trail = definition.mid(lead + def.size());
    return definition.left(lead) + mapped + trail;
}

QString mapColumns(const QString& body)
{
    const QString m = masked(body);
    QStringList parts;
    for (const Range& r : topLevelRanges(m, 0, body.size()))
        parts.append(mapDefinition(body.mid(r.start, r.length)));
    // Parts are rejoined with a bare comma; the whitespace around each comma stays inside the
    // parts.
    return parts.join(u',');
}

} // namespace

bool isCreateTable(const QString& sql)
{
    static const QRegularExpression re =
        ci(QStringLiteral(R"(^\s*create\s+(?:temp\w*\s+)?table\b)"));
    // Matching runs on the masked text, so a comment in front of CREATE TABLE is skipped as
    // spaces.
    return re.match(masked(sql)).hasMatch();
}

QString translateDdl(const QString& text)
{
    const QString m = masked(text);
    if (isCreateTable(text)) {
        // The first unmasked "(" after CREATE TABLE opens the column list; a "(" inside a quoted
        // table name is masked out. If the list has no closing parenthesis, it is mapped up to the
        // end of the text.
        const qsizetype open = m.indexOf(u'(');
        if (open < 0)
            return text;
        qsizetype close = matchingParen(m, open);
        if (close < 0)
            close = text.size();
        return text.left(open + 1) + mapColumns(text.mid(open + 1, close - open - 1)) +
               text.mid(close);
    }
    const QString trimmed = text.trimmed();
    const QString mt = masked(trimmed);
    // The parentheses are stripped only when the first one closes at the last character. "(a int),
    // (b int)" fails this test and is mapped as a plain list.
    if (trimmed.startsWith(u'(') && matchingParen(mt, 0) == trimmed.size() - 1)
        return u'(' + mapColumns(trimmed.mid(1, trimmed.size() - 2)) + u')';
    return mapColumns(text);
}

bool isGetTables(const QString& sql)
{
    // Matched on the raw text: the statement must consist of these words alone, apart from spacing
    // and a final semicolon.
    static const QRegularExpression re = ci(QStringLiteral(R"(^\s*get\s+tables\s*;?\s*$)"));
    return re.match(sql).hasMatch();
}

QString getTablesSelect()
{
    // The LIKE with ESCAPE makes the underscore literal, so only names starting with "sqlite_" are
    // left out, not every name starting with "sqlite".
    return QStringLiteral("SELECT name AS \"Table Name\" FROM sqlite_master WHERE type = 'table' "
                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
}

std::optional<EmptyTable> parseEmptyTable(const QString& sql)
{
    const QString m = masked(sql);
    static const QRegularExpression head =
        ci(QStringLiteral(R"(^\s*empty\s+table\s+(if\s+exists\s+)?)"));
    const QRegularExpressionMatch mt = head.match(m);
    if (!mt.hasMatch())
        return std::nullopt;
    qsizetype end = 0;
    EmptyTable result;
    result.table = nameAt(sql, m, mt.capturedEnd(), &end);
    // Group 1 matches only when IF EXISTS was written. Example: empty table if exists "x"; gives
    // table x with ifExists set.
    result.ifExists = mt.capturedLength(1) > 0;
    static const QRegularExpression tail(QStringLiteral(R"(^\s*;?\s*$)"));
    // Anything after the name other than a semicolon and spaces, such as a WHERE clause, rejects
    // the statement.
    if (result.table.isEmpty() || !tail.match(m.mid(end)).hasMatch())
        return std::nullopt;
    return result;
}

std::optional<InsertShape> parseInsert(const QString& sql)
{
    const QString m = masked(sql);
    static const QRegularExpression head =
        ci(QStringLiteral(R"(^\s*insert\s+(?:or\s+\w+\s+)?into\s+)"));
    const QRegularExpressionMatch mt = head.match(m);
    if (!mt.hasMatch())
        return std::nullopt;
    InsertShape shape;
    qsizetype pos = 0;
    // An INSERT OR <word> INTO head is accepted too. The column list must follow the table name
    // directly.
    shape.table = nameAt(sql, m, mt.capturedEnd(), &pos);
    pos = skipSpaces(m, pos);
    if (pos >= m.size() || m.at(pos) != u'(')
        return std::nullopt;
    const qsizetype colsEnd = matchingParen(m, pos);
    if (colsEnd < 0)
        return std::nullopt;
    for (const Range& r : topLevelRanges(m, pos + 1, colsEnd)) {
        const QString col = sql.mid(r.start, r.length).trimmed();
        const QString mc = masked(col);
        qsizetype e = 0;
        shape.columns.append(nameAt(col, mc, 0, &e));
    }
    static const QRegularExpression values = ci(QStringLiteral(R"(^\s*values\s*\()"));
    const QRegularExpressionMatch vm = values.match(m.mid(colsEnd + 1));
    if (!vm.hasMatch())
        return std::nullopt;
    // The search started at colsEnd + 1 and capturedEnd lies just past the "(", so colsEnd +
    // capturedEnd is the position of the "(" itself.
    const qsizetype open = colsEnd + vm.capturedEnd(); // position of "("
    const qsizetype close = matchingParen(m, open);
    if (close < 0)
        return std::nullopt;
    static const QRegularExpression more(QStringLiteral(R"(^\s*,)"));
    if (more.match(m.mid(close + 1)).hasMatch())
        return std::nullopt; // several rows
    shape.valuesStart = open + 1;
    shape.valuesEnd = close;
    // Counts the "?" marks before the value list in the masked text, so a "?" inside a literal or
    // quoted name is not counted. Example: VALUES (?, 5, ?) with no earlier marks gives
    // positionalIndex [0, -1, 1].
    int placeholders = int(m.left(open + 1).count(u'?'));
    for (const Range& r : topLevelRanges(m, open + 1, close)) {
        const QString expr = sql.mid(r.start, r.length).trimmed();
        shape.values.append(expr);
        shape.positionalIndex.append(expr == u"?" ? placeholders : -1);
        // A value that is an expression, such as coalesce(?, 0), gets -1, but its marks still
        // advance the count for the values after it.
        placeholders += int(m.mid(r.start, r.length).count(u'?'));
    }
    // A column count that differs from the value count is not accepted as a shape.
    if (shape.columns.size() != shape.values.size())
        return std::nullopt;
    return shape;
}

QString replaceInsertValues(const QString& sql, const InsertShape& shape, const QStringList& values)
{
    // shape must come from this same sql text. The range lies between the parentheses, so they are
    // kept, and the new values are joined with ", ".
    return sql.left(shape.valuesStart) + values.join(QStringLiteral(", ")) +
           sql.mid(shape.valuesEnd);
}

QString rowKeyColumn()
{
    return QStringLiteral("pellasto_rowkey");
}

QString selectWithRowKey(const QString& sql)
{
    const QString m = masked(sql);
    static const QRegularExpression head = ci(QStringLiteral(R"(^\s*select\b)"));
    // Rejected: DISTINCT, GROUP BY, compound selects, the listed aggregate calls, and any text
    // after a semicolon, which would be a second statement.
    static const QRegularExpression unsuitable = ci(QStringLiteral(
        R"(^\s*select\s+distinct\b|\bgroup\s+by\b|\bunion\b|\bintersect\b|\bexcept\b|)"
        R"(\b(?:count|sum|min|max|avg|total|group_concat)\s*\(|;\s*\S)"));
    const QRegularExpressionMatch mt = head.match(m);
    if (!mt.hasMatch() || unsuitable.match(m).hasMatch())
        return QString();
    // The key column goes right after the SELECT keyword. Example: SELECT * FROM t becomes SELECT
    // rowid AS "<rowKeyColumn()>", * FROM t.
    return sql.left(mt.capturedEnd()) + QStringLiteral(" rowid AS \"%1\",").arg(rowKeyColumn()) +
           sql.mid(mt.capturedEnd());
}

QString selectTable(const QString& sql)
{
    const QString m = masked(sql);
    static const QRegularExpression from = ci(QStringLiteral(R"(\bfrom\s+)"));
    const QRegularExpressionMatch mt = from.match(m);
    if (!mt.hasMatch())
        return QString();
    qsizetype end = 0;
    return nameAt(sql, m, mt.capturedEnd(), &end);
}

QString quoteIdentifier(const QString& name)
{
    QString n = name;
    // Embedded double quotes are doubled: a"b -> "a""b".
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

QStringList splitTopLevel(const QString& text)
{
    const QString m = masked(text);
    QStringList parts;
    // Pieces are not trimmed, and empty text gives one empty piece.
    for (const Range& r : topLevelRanges(m, 0, text.size()))
        parts.append(text.mid(r.start, r.length));
    return parts;
}

} // namespace LocalSql
