#pragma once

#include <QDate>
#include <QDateTime>

// "Now" and "today" for the whole program, so that tests can fix the date.
class Clock {
public:
    static QDateTime now(); // local time; the fixed moment when one is set
    static QDate today();
    // From now on now() returns this moment (it does not advance) until reset().
    static void setFixed(const QDateTime& moment);
    static void reset();
};
