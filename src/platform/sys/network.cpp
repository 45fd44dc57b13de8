#include "network.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QNetworkInformation>

namespace {

std::optional<bool> overrideValue;

constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

QByteArray readProcFile(const char* path)
{
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll(); // /proc files report size 0, so read until the end
}

// IPv4 table: "Iface Destination Gateway Flags RefCnt Use Metric Mask ...", hex fields.
bool ipv4Default(const QByteArray& table)
{
    const QList<QByteArray> lines = table.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) { // line 0 is the column header
        const QList<QByteArray> f = lines[i].simplified().split(' ');
        if (f.size() < 8 || f[0] == "lo")
            continue;
        bool okFlags = false, okDest = false, okMask = false;
        const unsigned flags = f[3].toUInt(&okFlags, 16);
        const unsigned dest = f[1].toUInt(&okDest, 16);
        const unsigned mask = f[7].toUInt(&okMask, 16);
        if (okFlags && okDest && okMask && dest == 0 && mask == 0 && (flags & kRouteUp) &&
            !(flags & kRouteReject))
            return true;
    }
    return false;
}

// IPv6 table: "dest plen src splen nexthop metric refcnt use flags iface", no header.
bool ipv6Default(const QByteArray& table)
{
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10 || f[9] == "lo")
            continue;
        bool okFlags = false;
        const unsigned flags = f[8].toUInt(&okFlags, 16);
        if (okFlags && f[0] == QByteArray(32, '0') && f[1] == "00" && (flags & kRouteUp) &&
            !(flags & kRouteReject))
            return true;
    }
    return false;
}

// The backend's verdict, or nothing when no backend is loaded or it does not know.
std::optional<bool> backendReachability()
{
    if (!QCoreApplication::instance())
        return std::nullopt;
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
    if (!info)
        return std::nullopt;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Disconnected:
        return false;
    default: // unknown, or only a local network: look at the routes
        return std::nullopt;
    }
}

} // namespace

bool Network::isConnectedToInternet()
{
    if (overrideValue)
        return *overrideValue;
    const QByteArray forced = qgetenv("PELLASTO_INTERNET").trimmed();
    if (forced == "1")
        return true;
    if (forced == "0")
        return false;
    if (const std::optional<bool> backend = backendReachability())
        return *backend;
    return hasDefaultRoute(readProcFile("/proc/net/route"), readProcFile("/proc/net/ipv6_route"));
}

void Network::setOverride(std::optional<bool> connected)
{
    overrideValue = connected;
}

bool Network::hasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes)
{
    return ipv4Default(ipv4Routes) || ipv6Default(ipv6Routes);
}
