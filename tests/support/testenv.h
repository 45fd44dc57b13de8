#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

namespace TestEnv {

// True when running under CI (CI=true): a missing service is then a failure, not a skip.
bool underCi();

// Value of an environment variable set by server/services.sh (empty when missing).
QString env(const char* name);

// Path of a file in tests/fixtures.
QString fixture(const QString& name);

// Sets an environment variable for the life of the object and puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const QByteArray& value);
    ~EnvOverride();
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    QByteArray m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace TestEnv

// Skips the test on a developer's machine, fails it under CI, when the named service
// variable is not set (the services were not started).
#define REQUIRE_SERVICE(var)                                                                       \
    do {                                                                                           \
        if (TestEnv::env(var).isEmpty()) {                                                         \
            if (TestEnv::underCi())                                                                \
                FAIL() << "service variable " var " not set: run the tests through ./test.sh";     \
            GTEST_SKIP() << "service variable " var " not set: start server/services.sh";          \
        }                                                                                          \
    } while (0)
