/*
 * Environment helpers for tests: a CI check, variable lookup, fixture paths under
 * PELLASTO_FIXTURES_DIR, and EnvOverride, which records a variable's old value and whether it was
 * set.
 */
#include "testenv.h"

#include <QDir>

namespace TestEnv {

bool underCi()
{
    return qEnvironmentVariable("CI").compare("true", Qt::CaseInsensitive) == 0;
}

QString env(const char* name)
{
    return qEnvironmentVariable(name);
}

QString fixture(const QString& name)
{
    return QDir(QStringLiteral(PELLASTO_FIXTURES_DIR)).filePath(name);
}

EnvOverride::EnvOverride(const char* name, const QByteArray& value)
    : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
{
    qputenv(name, value);
}

EnvOverride::~EnvOverride()
{
    // A variable that was unset before is removed, not left set to an empty value.
    if (m_had)
        qputenv(m_name.constData(), m_old);
    else
        qunsetenv(m_name.constData());
}

} // namespace TestEnv
