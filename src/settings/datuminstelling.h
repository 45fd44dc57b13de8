#pragma once

#include <QDate>
#include <QString>

// The date format of documents as the general profile file keeps it under [algemeen]
// datuminstelling: day part, month part, year part and separator, written
// "dag,maand,jaar,scheiding|". The day part is "1" or "01", the month part "1", "01", "jan" or
// "januari"; of the year part only its length counts (two digits or four).
struct Datuminstelling {
    QString dag;
    QString maand;
    QString jaar;
    QString scheiding;

    // Day "1", month "januari", the given four-digit year, separator "-".
    static Datuminstelling standaard(int jaar);
    // The stored form read back: the last character is cut off and the rest split at its
    // first three commas, the remainder being the separator. An empty value gives the
    // standard format for huidigJaar.
    static Datuminstelling uitTekst(const QString& opgeslagen, int huidigJaar);
    // The stored form; an empty day part gives "1,januari,2001,-|".
    QString naarTekst() const;

    // A date in this format: the day with a leading zero below 10 unless the day part is "1";
    // the month as number, two-digit number, abbreviation or full Dutch name (any other month
    // part gives no month); the year in four digits, or its last two for a two-character year
    // part; the separator between the three.
    QString formatteer(const QDate& datum) const;
};
