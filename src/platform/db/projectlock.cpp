/*
 * Holds a project folder's lock file through QLockFile. lock() first releases anything held, then
 * tries once without waiting. On success it keeps the QLockFile and the folder; on failure it
 * turns the lock-file error into a message and records whether another holder was the cause.
 * unlock() and the destructor release the lock.
 */
#include "projectlock.h"

#include <QDir>
#include <QLockFile>

const QString ProjectLock::inUseMessage = QStringLiteral(
    "Dit project is momenteel door derden in gebruik\n\rU kunt het daarom niet openen");

ProjectLock::ProjectLock() = default;

ProjectLock::~ProjectLock()
{
    unlock();
}

QString ProjectLock::lockFilePath(const QString& projectFolder)
{
    return QDir(projectFolder).filePath(QStringLiteral(".pellasto.lock"));
}

bool ProjectLock::lock(const QString& projectFolder, QString* error)
{
    // m_lock is already empty here, so a failed attempt leaves this object holding nothing.
    unlock();
    m_inUse = false;
    auto lockFile = std::make_unique<QLockFile>(lockFilePath(projectFolder));
    // A project stays open for hours: only a holder that no longer runs makes a lock stale,
    // never its age.
    lockFile->setStaleLockTime(0);
    // A wait time of 0 makes one attempt and returns at once instead of blocking.
    if (lockFile->tryLock(0)) {
        m_lock = std::move(lockFile);
        m_folder = projectFolder;
        return true;
    }
    QString text;
    switch (lockFile->error()) {
    case QLockFile::LockFailedError:
        m_inUse = true;
        text = inUseMessage;
        break;
    case QLockFile::PermissionError:
        text = QStringLiteral("In de projectmap %1 kan niet geschreven worden").arg(projectFolder);
        break;
    default:
        text = QStringLiteral("Het project in %1 kan niet vergrendeld worden").arg(projectFolder);
        break;
    }
    // error may be null when the caller needs only the result.
    if (error)
        *error = text;
    return false;
}

void ProjectLock::unlock()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    m_folder.clear();
}

bool ProjectLock::isLocked() const
{
    return m_lock && m_lock->isLocked();
}
