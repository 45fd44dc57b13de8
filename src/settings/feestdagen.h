#pragma once

#include <QDate>
#include <QList>
#include <QString>

class ProfileFile;

// The days nobody works: the Dutch public holidays of a year and the company's own free
// periods kept in the section "vakantiedagen" of the general profile file. The general
// settings and the planning screens all use these routines.

// One public holiday: the whole day and its name.
struct THoliday {
    QDate Date;
    QString Name;
};
// The holidays in the order they were added.
using THolidayTable = QList<THoliday>;

// Easter Sunday of a Gregorian year (the anonymous algorithm of Meeus, Jones and Butcher).
QDate GetEasterDate(int year);
// Appends the holiday on day and month of the year.
void AddHoliday(THolidayTable& table, int year, int day, int month, const QString& name);
// Appends the holiday on the date.
void AddHoliday(THolidayTable& table, const QDate& date, const QString& name);
// Appends the ten public holidays of the year, from "nieuwjaar" to "2e kerstdag".
// Koningsdag stays on 27 April whatever weekday that is.
void nederlandse_feestdagen(int year, THolidayTable& table);

// "zondag" ... "zaterdag"; empty for an invalid date.
QString weekdagnaam(const QDate& date);

// Carnival as proposed to the user: the Monday before Ash Wednesday (Easter - 48) up to
// Ash Wednesday.
QDate carnaval_start(int year);
QDate carnaval_eind(int year);

// One company period as the profile file keeps it: name~start~end~year, both dates in the
// stored form "dd-mm-yyyy", the year the one under which the period is listed.
struct Vakantieperiode {
    QString naam;
    QString start;
    QString eind;
    QString jaar;

    // Split at "~"; missing parts stay empty.
    static Vakantieperiode uitTekst(const QString& waarde);
    QString naarTekst() const;
    bool leeg() const
    {
        return naam.isEmpty() && start.isEmpty() && eind.isEmpty() && jaar.isEmpty();
    }
    bool operator==(const Vakantieperiode&) const = default;
};

inline const QString vakantiedagenSectie = QStringLiteral("vakantiedagen");

// The periods of the section "vakantiedagen" in file order.
QList<Vakantieperiode> vakantiedagen_lezen(const ProfileFile& profiel);
// Replaces the section by the periods, named "0", "1", ... in list order; empty periods
// are left out. False when the file could not be written.
bool vakantiedagen_schrijven(ProfileFile& profiel, const QList<Vakantieperiode>& perioden);
