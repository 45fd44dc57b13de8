/*
 * Gives the program folder, program file and single-instance lock file. Each can be replaced
 * through a static string, where an empty string means the real value applies; reset() clears
 * both.
 */
#include "apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString& programFolderOverride()
{
    static QString s;
    return s;
}
QString& lockFileOverride()
{
    static QString s;
    return s;
}
} // namespace

QString AppPaths::programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

QString AppPaths::programFile()
{
    // With a folder override the file path is built, not looked up, so the file need not exist.
    if (!programFolderOverride().isEmpty())
        return QDir(programFolderOverride()).filePath(QStringLiteral("pellasto"));
    return QCoreApplication::applicationFilePath();
}

void AppPaths::setProgramFolder(const QString& folder)
{
    programFolderOverride() = QDir::cleanPath(folder);
}

void AppPaths::reset()
{
    programFolderOverride().clear();
    lockFileOverride().clear();
}

QString AppPaths::instanceLockFile()
{
    if (!lockFileOverride().isEmpty())
        return lockFileOverride();
    // The lock file sits in the per-user runtime folder, or in the temp folder when there is none.
    // It is named after USER, with a fixed fallback when USER is unset.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(
        QStringLiteral("pellasto-%1.lock").arg(qEnvironmentVariable("USER", "gebruiker")));
}

void AppPaths::setInstanceLockFile(const QString& path)
{
    lockFileOverride() = path;
}
