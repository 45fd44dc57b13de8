/*
 * Computes Easter and the Dutch public holidays built on it, names weekdays, and derives the
 * carnival dates. It also reads and writes the company's free periods as "~"-joined values under
 * the vakantiedagen section of a profile file. The holiday routines append to the caller's table,
 * so calling them twice for one year gives duplicates.
 */
#include "feestdagen.h"

#include "profilefile.h"

QDate GetEasterDate(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    // n is month * 31 + day - 1. For 2024: a=10, b=20, c=24, h=4, l=5, m=0, so n=123, giving month
    // 3 and day 31, which is 31 March.
    return QDate(year, n / 31, n % 31 + 1);
}

void AddHoliday(THolidayTable& table, int year, int day, int month, const QString& name)
{
    // Parameters run day, month, but QDate takes year, month, day.
    AddHoliday(table, QDate(year, month, day), name);
}

void AddHoliday(THolidayTable& table, const QDate& date, const QString& name)
{
    table.append(THoliday{date, name});
}

void nederlandse_feestdagen(int year, THolidayTable& table)
{
    const QDate pasen = GetEasterDate(year);
    AddHoliday(table, year, 1, 1, QStringLiteral("nieuwjaar"));
    // Good Friday falls two days before Easter, Ascension 39 days after, and the two Whitsun days
    // 49 and 50 days after.
    AddHoliday(table, pasen.addDays(-2), QStringLiteral("goede vrijdag"));
    AddHoliday(table, pasen, QStringLiteral("pasen"));
    AddHoliday(table, pasen.addDays(1), QStringLiteral("paasmaandag"));
    AddHoliday(table, year, 27, 4, QStringLiteral("koningsdag"));
    AddHoliday(table, pasen.addDays(39), QStringLiteral("hemelvaartsdag"));
    AddHoliday(table, pasen.addDays(49), QStringLiteral("1e pinksterdag"));
    AddHoliday(table, pasen.addDays(50), QStringLiteral("2e pinksterdag"));
    AddHoliday(table, year, 25, 12, QStringLiteral("1e kerstdag"));
    AddHoliday(table, year, 26, 12, QStringLiteral("2e kerstdag"));
}

QString weekdagnaam(const QDate& date)
{
    static const char* const namen[] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                        "donderdag", "vrijdag", "zaterdag"};
    if (!date.isValid())
        return {};
    // dayOfWeek gives 1 for Monday to 7 for Sunday; % 7 maps Sunday to 0, the first name.
    return QString::fromLatin1(namen[date.dayOfWeek() % 7]);
}

QDate carnaval_start(int year)
{
    // Easter Sunday minus 48 days is always a Monday, two days before Ash Wednesday at Easter
    // minus 46.
    return GetEasterDate(year).addDays(-48);
}

QDate carnaval_eind(int year)
{
    return carnaval_start(year).addDays(2);
}

Vakantieperiode Vakantieperiode::uitTekst(const QString& waarde)
{
    // value() gives an empty string past the last part, and parts after the fourth are ignored.
    const QStringList delen = waarde.split(QLatin1Char('~'));
    Vakantieperiode p;
    p.naam = delen.value(0);
    p.start = delen.value(1);
    p.eind = delen.value(2);
    p.jaar = delen.value(3);
    return p;
}

QString Vakantieperiode::naarTekst() const
{
    const QChar t = QLatin1Char('~');
    return naam + t + start + t + eind + t + jaar;
}

QList<Vakantieperiode> vakantiedagen_lezen(const ProfileFile& profiel)
{
    QList<Vakantieperiode> perioden;
    for (const QString& regel : profiel.readSection(vakantiedagenSectie)) {
        // Only the text after the first "=" counts. A line without one gives an empty period,
        // which vakantiedagen_schrijven skips.
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        perioden.append(Vakantieperiode::uitTekst(is < 0 ? QString() : regel.mid(is + 1)));
    }
    return perioden;
}

bool vakantiedagen_schrijven(ProfileFile& profiel, const QList<Vakantieperiode>& perioden)
{
    // The section is emptied first so that no old keys outlive the renumbering; if the erase
    // fails, nothing is written.
    if (!profiel.eraseSection(vakantiedagenSectie))
        return false;
    // n counts only written periods, so keys stay consecutive across skipped ones. A failed write
    // stops at once, leaving the section partly written.
    int n = 0;
    for (const Vakantieperiode& p : perioden) {
        if (p.leeg())
            continue;
        if (!profiel.writeString(vakantiedagenSectie, QString::number(n++), p.naarTekst()))
            return false;
    }
    return true;
}
