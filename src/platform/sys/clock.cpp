/*
 * Current local time, or a fixed moment while one is set; today() goes through now(), so both
 * follow it.
 */
#include "clock.h"

#include <optional>

namespace {
std::optional<QDateTime> fixedMoment;
}

QDateTime Clock::now()
{
    return fixedMoment ? *fixedMoment : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::setFixed(const QDateTime& moment)
{
    fixedMoment = moment;
}

void Clock::reset()
{
    fixedMoment.reset();
}
