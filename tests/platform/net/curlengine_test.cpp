#include <gtest/gtest.h>

#include "curlengine.h"

namespace {

// The host comes from settings; a host text that would change the meaning of the address
// (another host after "@", a path after "/") must not reach the request.
TEST(CurlEngine, AddressKeepsHostTextOutOfThePath)
{
    struct Case {
        QString host;
        QByteArray url;
    };
    const Case cases[] = {
        {"127.0.0.1", "ftp://127.0.0.1:21/p"},
        {"::1", "ftp://[::1]:21/p"},
        {"mail.example.nl", "ftp://mail.example.nl:21/p"},
        {"münchen.de", "ftp://xn--mnchen-3ya.de:21/p"},
        {"evil.example/x@good.example", "ftp://:21/p"},
        {"user@good.example", "ftp://:21/p"},
        {"good.example?x", "ftp://:21/p"},
        {"", "ftp://:21/p"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurlEngine::url("ftp", c.host, 21, "p"), c.url) << c.host.toStdString();
}

} // namespace
