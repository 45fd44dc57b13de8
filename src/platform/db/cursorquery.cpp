/*
 * Holds SQL text as lines, together with positional and named bound values, and after a select
 * keeps all result rows in memory with a cursor over them. loadRows fills in column names, table
 * names, boolean flags and a name index that ignores case; optional leading key columns go to a
 * separate list. The as* readers convert the value at the cursor and also accept text forms such
 * as "1", "true", "3,5" or day-first dates. close resets all of this, and clear also drops the SQL
 * and the bindings.
 */
#include "cursorquery.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString placeholderName(const QString& name)
{
    // Both "id" and ":id" become ":id", so a value is found whichever form the caller uses.
    return name.startsWith(u':') ? name : QStringLiteral(":") + name;
}

bool isTextType(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

QDate dateFromText(const QString& text)
{
    // Only the part before the first space counts, so a time after the date is ignored.
    const QString t = text.trimmed().section(u' ', 0, 0);
    // Day-first formats are tried before year-first ones, and the first valid parse wins.
    for (const char* format : {"dd-MM-yyyy", "d-M-yyyy", "yyyy-MM-dd", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return QDate();
}

QDateTime dateTimeFromText(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* format :
         {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm", "dd-MM-yyyy hh:mm:ss", "dd-MM-yyyy hh:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    // ISO text, for example with a 'T' between date and time, is tried next; a bare date comes
    // last and gives the start of that day.
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    if (iso.isValid())
        return iso;
    const QDate d = dateFromText(t);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

} // namespace

CursorQuery::~CursorQuery() = default;

void CursorQuery::clear()
{
    close();
    m_lines.clear();
    clearBindings();
}

void CursorQuery::add(const QString& line)
{
    m_lines.append(line);
}

void CursorQuery::setSql(const QString& text)
{
    m_lines = QStringList{text};
}

QString CursorQuery::sql() const
{
    return m_lines.join(u'\n');
}

void CursorQuery::bindValue(const QString& name, const QVariant& value)
{
    m_named.insert(placeholderName(name), value);
}

void CursorQuery::bindValue(int position, const QVariant& value)
{
    m_positional.insert(position, value);
}

void CursorQuery::clearBindings()
{
    m_positional.clear();
    m_named.clear();
}

void CursorQuery::close()
{
    m_active = false;
    m_names.clear();
    m_tables.clear();
    m_boolean.clear();
    m_index.clear();
    m_rows.clear();
    m_keys.clear();
    m_pos = 0;
    m_bof = m_eof = true;
}

QVariant CursorQuery::bindable(const QVariant& v)
{
    // Qt binds a null QString as SQL NULL; a text that happens to be null (an untouched
    // edit field) must be stored as the empty text it shows.
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QVariant(QStringLiteral(""));
    return v;
}

void CursorQuery::applyBindings(QSqlQuery& query) const
{
    for (auto it = m_positional.cbegin(); it != m_positional.cend(); ++it)
        query.bindValue(it.key(), bindable(it.value()));
    for (auto it = m_named.cbegin(); it != m_named.cend(); ++it)
        query.bindValue(it.key(), bindable(it.value()));
}

void CursorQuery::loadRows(QSqlQuery& query, int keyColumns)
{
    close();
    const QSqlRecord rec = query.record();
    // Columns before keyColumns are left out of the names and rows. With keyColumns 1, column 0
    // goes only to m_keys, and result column 1 becomes cursor column 0.
    for (int c = keyColumns; c < rec.count(); ++c) {
        const QSqlField f = rec.field(c);
        const int column = int(m_names.size());
        m_names.append(f.name());
        m_tables.append(f.tableName());
        m_boolean.append(f.metaType().id() == QMetaType::Bool);
        const QString key = f.name().toLower();
        // When names repeat, the leftmost column keeps the name, so value("id") reads the first
        // id.
        if (!m_index.contains(key))
            m_index.insert(key, column);
    }
    while (query.next()) {
        QVariantList row;
        row.reserve(rec.count() - keyColumns);
        for (int c = keyColumns; c < rec.count(); ++c)
            row.append(query.value(c));
        m_rows.append(row);
        if (keyColumns > 0)
            m_keys.append(query.value(0));
    }
    query.finish();
    m_active = true;
    // loadRows leaves the cursor on the first row with BOF set; EOF is set only when there are no
    // rows.
    first();
}

bool CursorQuery::first()
{
    m_pos = 0;
    m_bof = true;
    // BOF stays true after first(), so an immediate prior() returns false without moving.
    m_eof = m_rows.isEmpty();
    return !m_rows.isEmpty();
}

bool CursorQuery::last()
{
    m_pos = m_rows.isEmpty() ? 0 : int(m_rows.size()) - 1;
    // last() sets EOF, so a next() right after it returns false, while prior() still steps back.
    m_eof = true;
    m_bof = m_rows.isEmpty();
    return !m_rows.isEmpty();
}

bool CursorQuery::next()
{
    if (m_rows.isEmpty() || m_eof)
        return false;
    m_bof = false;
    // Stepping past the last row keeps m_pos there and only sets EOF. With 3 rows, next() at m_pos
    // 2 returns false and m_pos stays 2.
    if (m_pos + 1 < m_rows.size()) {
        ++m_pos;
        return true;
    }
    m_eof = true;
    return false;
}

bool CursorQuery::prior()
{
    if (m_rows.isEmpty() || m_bof)
        return false;
    m_eof = false;
    if (m_pos > 0) {
        --m_pos;
        return true;
    }
    m_bof = true;
    return false;
}

bool CursorQuery::setRecNo(int recNo)
{
    // recNo counts from 1, so recNo 1 is row 0; 0, or a number above the row count, is refused
    // without moving.
    if (recNo < 1 || recNo > m_rows.size())
        return false;
    m_pos = recNo - 1;
    m_bof = m_eof = false;
    return true;
}

int CursorQuery::fieldIndex(const QString& field) const
{
    return m_index.value(field.toLower(), -1);
}

QVariant CursorQuery::value(const QString& field) const
{
    const int c = fieldIndex(field);
    // With no rows or an unknown field the result is an invalid QVariant, which isNull reports as
    // null.
    if (c < 0 || m_rows.isEmpty())
        return QVariant();
    return m_rows.at(m_pos).at(c);
}

bool CursorQuery::isNull(const QString& field) const
{
    return value(field).isNull();
}

QString CursorQuery::valueText(const QVariant& v, bool isBoolean)
{
    if (v.isNull())
        return QString();
    // A column the driver reports as boolean becomes "True" or "False". Text is read as a number
    // first, so "2" gives True and "0" gives False; any other text gives True only for "true", in
    // any letter case.
    if (isBoolean) {
        if (isTextType(v)) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return QString();
            bool number = false;
            const qlonglong n = t.toLongLong(&number);
            if (number)
                return n != 0 ? QStringLiteral("True") : QStringLiteral("False");
            return t.compare(u"true", Qt::CaseInsensitive) == 0 ? QStringLiteral("True")
                                                                : QStringLiteral("False");
        }
        return v.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Dates and times are written in fixed year-first forms that do not depend on the locale.
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    default:
        return v.toString();
    }
}

QString CursorQuery::asString(const QString& field) const
{
    const int c = fieldIndex(field);
    if (c < 0 || m_rows.isEmpty())
        return QString();
    return valueText(m_rows.at(m_pos).at(c), m_boolean.at(c));
}

qint64 CursorQuery::asInt64(const QString& field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return 0;
    bool ok = false;
    if (isTextType(v)) {
        const QString t = v.toString().trimmed();
        const qint64 n = t.toLongLong(&ok);
        if (ok)
            return n;
        // Text that is not a number gives 1 for "true" and 0 otherwise, so "12abc" gives 0.
        return t.compare(u"true", Qt::CaseInsensitive) == 0 ? 1 : 0;
    }
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : 0;
}

int CursorQuery::asInt(const QString& field) const
{
    return int(asInt64(field));
}

double CursorQuery::asDouble(const QString& field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return 0.0;
    bool ok = false;
    if (isTextType(v)) {
        QString t = v.toString().trimmed();
        // A comma counts as the decimal sign only when no dot is present: "3,5" gives 3.5, but
        // "1.234,5" does not parse and gives 0.0.
        if (!t.contains(u'.'))
            t.replace(u',', u'.');
        const double d = t.toDouble(&ok);
        return ok ? d : 0.0;
    }
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

QByteArray CursorQuery::asBytes(const QString& field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return QByteArray();
    // Text is returned as its UTF-8 bytes.
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QDate CursorQuery::asDate(const QString& field) const
{
    const QVariant v = value(field);
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    case QMetaType::QString:
        return dateFromText(v.toString());
    default:
        return QDate();
    }
}

QDateTime CursorQuery::asDateTime(const QString& field) const
{
    const QVariant v = value(field);
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    case QMetaType::QString:
        return dateTimeFromText(v.toString());
    default:
        return QDateTime();
    }
}

QVariant CursorQuery::currentKey() const
{
    // Without key columns m_keys stays empty, so no key is returned.
    if (m_rows.isEmpty() || m_keys.size() != m_rows.size())
        return QVariant();
    return m_keys.at(m_pos);
}

void CursorQuery::setCurrentValue(int column, const QVariant& value)
{
    if (m_rows.isEmpty() || column < 0 || column >= m_names.size())
        return;
    // Only the row in memory changes; nothing is written to the database.
    m_rows[m_pos][column] = value;
}

void CursorQuery::removeCurrentRow()
{
    if (m_rows.isEmpty())
        return;
    m_rows.removeAt(m_pos);
    if (m_keys.size() > m_pos)
        m_keys.removeAt(m_pos);
    if (m_rows.isEmpty()) {
        m_pos = 0;
        m_bof = m_eof = true;
    } else if (m_pos >= m_rows.size()) {
        // Removing the last row moves the cursor to the new last row and sets EOF; with 3 rows at
        // m_pos 2, m_pos becomes 1.
        m_pos = int(m_rows.size()) - 1;
        m_eof = true;
    }
}
