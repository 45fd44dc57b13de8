#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps an open project to one user: a lock file in the project folder, held from the
// opening of the project until it is closed. A second process that tries to lock the same
// folder is refused while the holder lives; the lock of a process that died is taken over.
// The lock does not depend on the database connections, which re-point to other files and
// may be several on the same project database.
class ProjectLock {
public:
    // The message the program shows when another user holds the project.
    static const QString inUseMessage;

    ProjectLock();
    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    static QString lockFilePath(const QString& projectFolder);

    // Takes the lock of projectFolder, releasing any lock this object held. Refused when
    // another process (or another ProjectLock) holds it: error then receives inUseMessage;
    // any other failure (a folder that cannot be written) its own text.
    bool lock(const QString& projectFolder, QString* error = nullptr);
    void unlock();
    bool isLocked() const;
    bool refusedInUse() const { return m_inUse; } // the last lock() met another holder
    QString folder() const { return m_folder; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_folder;
    bool m_inUse = false;
};
