/*
 * Exercises ProjectLock, which refuses a project folder while another ProjectLock holds it,
 * whether in this process or another. A helper program takes the lock in a child process and
 * prints "locked" before the test tries the same folder. The helper is then closed or killed to
 * show that the lock is released either way. Other tests show that locks are held per folder, that
 * a new lock() first gives up the folder held before, and that a folder that cannot be written
 * gives a different error from the in-use refusal.
 */
#include <gtest/gtest.h>

#include "projectlock.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Starts the helper that holds the lock of folder until its input closes.
bool startHolder(QProcess& holder, const QString& folder)
{
    // PELLASTO_BINARY_DIR is a build definition that locates the built helper program.
    holder.start(QDir(PELLASTO_BINARY_DIR).filePath("bin/pellasto_lockholder"), {folder});
    if (!holder.waitForStarted(5000))
        return false;
    // The loop waits for a whole line, because waitForReadyRead can return after only part of it
    // has arrived.
    while (!holder.canReadLine())
        if (!holder.waitForReadyRead(5000))
            return false;
    // The lock is known to be held only once this line has been read, so the test never races the
    // helper.
    return holder.readLine().trimmed() == "locked";
}

TEST(ProjectLock, SecondProcessIsRefusedUntilTheHolderEnds)
{
    // The holder either closes the project (input closed) or dies without cleaning up; in
    // both cases the project can be opened afterwards.
    for (const bool crash : {false, true}) {
        SCOPED_TRACE(crash ? "holder killed" : "holder closed");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QProcess holder;
        ASSERT_TRUE(startHolder(holder, dir.path())) << holder.errorString().toStdString();

        ProjectLock lock;
        QString error;
        // refusedInUse tells a lock held elsewhere apart from other failures, and the message must
        // be the fixed in-use text, including its "\n\r" order.
        EXPECT_FALSE(lock.lock(dir.path(), &error));
        EXPECT_TRUE(lock.refusedInUse());
        EXPECT_EQ(
            error,
            "Dit project is momenteel door derden in gebruik\n\rU kunt het daarom niet openen");
        EXPECT_EQ(error, ProjectLock::inUseMessage);
        EXPECT_FALSE(lock.isLocked());

        // Killing skips the helper's own unlock, while closing its input lets it unlock normally.
        if (crash)
            holder.kill();
        else
            holder.closeWriteChannel();
        ASSERT_TRUE(holder.waitForFinished(5000));
        // Even when a stale lock file is left behind, the next lock() is expected to succeed.
        EXPECT_EQ(QFileInfo::exists(ProjectLock::lockFilePath(dir.path())), crash)
            << "a killed holder leaves its lock file behind";

        EXPECT_TRUE(lock.lock(dir.path(), &error)) << error.toStdString();
        EXPECT_TRUE(lock.isLocked());
        EXPECT_FALSE(lock.refusedInUse());
        // unlock is expected to remove the lock file.
        lock.unlock();
        EXPECT_FALSE(QFileInfo::exists(ProjectLock::lockFilePath(dir.path())));
    }
}

TEST(ProjectLock, HeldWithinTheProcessAndPerFolder)
{
    QTemporaryDir a;
    QTemporaryDir b;
    ProjectLock first;
    ProjectLock second;
    ASSERT_TRUE(first.lock(a.path()));
    // The lock is refused to a second object in the same process too, not only to other processes.
    EXPECT_FALSE(second.lock(a.path()));
    EXPECT_TRUE(second.refusedInUse());
    EXPECT_TRUE(second.lock(b.path())) << "another project stays free";
    // A new lock() gives up the folder held before, also when it is refused.
    EXPECT_FALSE(first.lock(b.path()));
    EXPECT_FALSE(first.isLocked());
    EXPECT_TRUE(second.lock(a.path()));
}

TEST(ProjectLock, UnwritableFolderIsNoInUseRefusal)
{
    QTemporaryDir dir;
    // The lock file cannot be created under a folder that does not exist.
    const QString missing = QDir(dir.path()).filePath("bestaat/niet");
    ProjectLock lock;
    QString error;
    EXPECT_FALSE(lock.lock(missing, &error));
    EXPECT_FALSE(lock.refusedInUse());
    // The error must be non-empty and must differ from the in-use message, so callers can tell the
    // two cases apart.
    EXPECT_NE(error, ProjectLock::inUseMessage);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
