/*
 * Checks three process-wide hooks: Clock can be pinned to a fixed moment, SystemLocale can be
 * given a locale and overriding formats, and Network decides connectivity from an override, an
 * environment variable and the kernel's routing tables. The hooks are global state shared by all
 * tests, so each test puts its hook back at the end (reset, setLocale, or unsetting the variable)
 * so later tests see real values.
 */
#include <gtest/gtest.h>

#include "clock.h"
#include "network.h"
#include "systemlocale.h"

namespace {

TEST(Clock, FixedMomentUntilReset)
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 30));
    Clock::setFixed(moment);
    EXPECT_EQ(Clock::now(), moment);
    // today() must be the date part of the fixed moment, not the real date.
    EXPECT_EQ(Clock::today(), QDate(2024, 2, 29));
    Clock::reset();
    // After reset the clock follows real time again; two seconds of slack covers the gap between
    // the two calls.
    EXPECT_LE(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())), 2);
}

// The C locale, meaning no configured locale, is treated like Dutch in the Netherlands, with
// day-month-year dates and a comma as decimal separator; any other locale keeps its own formats.
TEST(SystemLocale, UnconfiguredSystemCountsAsDutch)
{
    struct Case {
        QLocale system;
        QString shortDate;
        QChar decimal;
        QChar group;
        QString longTime;
    };
    const Case cases[] = {
        {QLocale::c(), "dd-MM-yyyy", ',', '.', "HH:mm:ss"},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), "dd-MM-yyyy", ',', '.', "HH:mm:ss"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "M/d/yy", '.', ',', "h:mm:ss AP"},
        {QLocale(QLocale::German, QLocale::Germany), "dd.MM.yy", ',', '.', "HH:mm:ss"},
    };
    for (const Case& c : cases) {
        SystemLocale::setLocale(c.system);
        const std::string name = c.system.name().toStdString();
        EXPECT_EQ(SystemLocale::shortDateFormat(), c.shortDate) << name;
        EXPECT_EQ(SystemLocale::decimalSeparator(), c.decimal) << name;
        EXPECT_EQ(SystemLocale::groupSeparator(), c.group) << name;
        EXPECT_EQ(SystemLocale::longTimeFormat(), c.longTime) << name;
    }
    SystemLocale::setLocale(QLocale::c());
    // locale() reports nl_NL instead of the C locale, so callers never see C itself.
    EXPECT_EQ(SystemLocale::locale().name(), "nl_NL");
    // An explicit format overrides what the locale gives until reset.
    SystemLocale::setShortDateFormat("d-M-yyyy");
    EXPECT_EQ(SystemLocale::shortDateFormat(), "d-M-yyyy");
    SystemLocale::reset();
    // After reset the real system locale is back; the check only requires that it is not reported
    // as C, which holds on any machine because C itself maps to nl_NL.
    EXPECT_EQ(SystemLocale::locale().language() == QLocale::C, false);
}

// A set override decides on its own; once cleared, the environment variable decides, with "1"
// meaning connected and "0" not.
TEST(Network, OverrideThenEnvironmentDecide)
{
    Network::setOverride(false);
    qputenv("PELLASTO_INTERNET", "1");
    EXPECT_FALSE(Network::isConnectedToInternet()); // the override wins
    Network::setOverride(true);
    qputenv("PELLASTO_INTERNET", "0");
    EXPECT_TRUE(Network::isConnectedToInternet());
    Network::setOverride(std::nullopt);
    // With no override, the "0" still in the environment gives false.
    EXPECT_FALSE(Network::isConnectedToInternet());
    qputenv("PELLASTO_INTERNET", "1");
    EXPECT_TRUE(Network::isConnectedToInternet());
    // Removing the variable keeps it from leaking into later tests.
    qunsetenv("PELLASTO_INTERNET");
}

// hasDefaultRoute takes the IPv4 and IPv6 tables as text in the layouts of /proc/net/route and
// /proc/net/ipv6_route. Only a usable default route counts: v4Default and v4Down differ only in
// the flags field, 0003 against 0002, and the IPv6 entry on lo must not count. Empty or malformed
// tables give false.
TEST(Network, DefaultRouteInRoutingTables)
{
    const QByteArray v4Header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const QByteArray v4Default = v4Header +
                                 "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                                 "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const QByteArray v4LanOnly =
        v4Header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const QByteArray v4Down =
        v4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    const QByteArray zeros(32, '0');
    const QByteArray v6Default = zeros + " 00 " + zeros + " 00 fd000000000000000000000000000001 " +
                                 "00000400 00000002 00000000 00000003     eth0\n";
    // The kernel's "unreachable" default route on the loopback interface.
    const QByteArray v6Reject =
        zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200       lo\n";
    struct Case {
        const char* name;
        QByteArray v4, v6;
        bool expected;
    };
    const Case cases[] = {
        {"ipv4 default", v4Default, v6Reject, true},
        {"ipv6 default", v4LanOnly, v6Default, true},
        {"lan only", v4LanOnly, v6Reject, false},
        {"route down", v4Down, {}, false},
        {"no tables", {}, {}, false},
        {"garbage", "x\ny z\n", "\n\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Network::hasDefaultRoute(c.v4, c.v6), c.expected) << c.name;
}

} // namespace
