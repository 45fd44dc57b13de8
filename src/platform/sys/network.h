#pragma once

#include <QByteArray>
#include <optional>

// "Is there an internet connection": the system's own view, which tests and demos can force.
class Network {
public:
    // In this order: the override set by setOverride(); the environment variable
    // PELLASTO_INTERNET ("1" connected, "0" not); the system's network status (Qt's network
    // information backend when it knows, otherwise a default route other than through the
    // loopback interface). False on any error.
    static bool isConnectedToInternet();
    static void setOverride(std::optional<bool> connected);

    // True when one of the routing tables (contents of /proc/net/route and
    // /proc/net/ipv6_route) holds a usable default route.
    static bool hasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes);
};
