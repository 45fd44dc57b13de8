#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// What every query object shares: SQL text built as a list of lines with bound parameters,
// and a cursor over the rows of the last select. The rows are read into memory when the
// select runs, so the record count, moving in both directions and jumping to a record work
// the same on every driver, and the driver's statement is finished at once.
//
// Cursor rules: after a select the cursor stands on the first record with bof() true; next()
// on the last record sets eof() and stays there, prior() on the first sets bof(); an empty
// result has bof() and eof() both true. recNo() counts from 1 (0 without a record).
class CursorQuery {
public:
    virtual ~CursorQuery();
    CursorQuery(const CursorQuery&) = delete;
    CursorQuery& operator=(const CursorQuery&) = delete;

    // SQL lines and bound parameters.
    void clear(); // closes the result, empties the lines and the bound values
    void add(const QString& line);
    void setSql(const QString& text); // the whole text as one entry
    QStringList lines() const { return m_lines; }
    QString sql() const; // the lines joined by line feeds
    // Binds by name (":naam" or "naam") or by position of the "?" placeholders, from 0.
    void bindValue(const QString& name, const QVariant& value);
    void bindValue(int position, const QVariant& value);
    void clearBindings();

    // The result of the last select.
    bool isActive() const { return m_active; }
    virtual void close(); // drops the result; the lines stay
    int recordCount() const { return int(m_rows.size()); }
    bool first();
    bool last();
    bool next();
    bool prior();
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    int recNo() const { return m_rows.isEmpty() ? 0 : m_pos + 1; }
    bool setRecNo(int recNo); // moves to record recNo (from 1); false when out of range

    // Fields of the current record, found by name without regard to case. Without a
    // current record, or for an unknown name, the value is null.
    int fieldCount() const { return int(m_names.size()); }
    QStringList fieldNames() const { return m_names; }
    bool hasField(const QString& field) const { return fieldIndex(field) >= 0; }
    QVariant value(const QString& field) const;
    bool isNull(const QString& field) const;
    // Text as a screen shows it: null gives "", a boolean column "True"/"False", a date-time
    // "yyyy-MM-dd hh:mm:ss", a date "yyyy-MM-dd".
    QString asString(const QString& field) const;
    int asInt(const QString& field) const; // 0 when the value is no whole number
    qint64 asInt64(const QString& field) const;
    double asDouble(const QString& field) const; // text may use a decimal comma
    QByteArray asBytes(const QString& field) const;
    // Dates stored as text are read in the forms "dd-mm-yyyy" and "yyyy-mm-dd" (with or
    // without a time); an unreadable value gives an invalid date.
    QDate asDate(const QString& field) const;
    QDateTime asDateTime(const QString& field) const;

    QString lastError() const { return m_error; }

    // Text of a value as asString() gives it; isBoolean for columns declared boolean.
    static QString valueText(const QVariant& value, bool isBoolean);
    // The form in which a value is bound: a null text binds as an empty text, so only an
    // invalid QVariant stores NULL.
    static QVariant bindable(const QVariant& value);

protected:
    CursorQuery() = default;

    const QMap<int, QVariant>& positionalBindings() const { return m_positional; }
    const QMap<QString, QVariant>& namedBindings() const { return m_named; }
    // Binds the stored values to a prepared statement (see bindable()).
    void applyBindings(QSqlQuery& query) const;

    // Reads every row of an executed select and finishes the statement. The first
    // keyColumns columns are kept apart as the row's key (see currentKey()).
    void loadRows(QSqlQuery& query, int keyColumns = 0);
    int currentIndex() const { return m_rows.isEmpty() ? -1 : m_pos; }
    QVariant currentKey() const;
    QString fieldTable(int column) const { return m_tables.value(column); }
    int fieldIndex(const QString& field) const;
    void setCurrentValue(int column, const QVariant& value);
    void removeCurrentRow();

    void setError(const QString& text) { m_error = text; }
    void clearError() { m_error.clear(); }

private:
    QStringList m_lines;
    QMap<int, QVariant> m_positional;
    QMap<QString, QVariant> m_named;

    bool m_active = false;
    QStringList m_names;
    QStringList m_tables;
    QList<bool> m_boolean;
    QHash<QString, int> m_index; // lower-case name -> first column with it
    QList<QVariantList> m_rows;
    QVariantList m_keys;
    int m_pos = 0;
    bool m_bof = true;
    bool m_eof = true;
    QString m_error;
};
