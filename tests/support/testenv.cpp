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

}  // namespace TestEnv
