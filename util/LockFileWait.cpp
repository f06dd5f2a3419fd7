#include "util/LockFileWait.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

namespace {

// A lock file that names no owner. Its owner writes its id right after creating it, so a lock
// file still empty (a writer killed in between) or unreadable after this long has no owner;
// QLockFile itself would only take it over at its stale time, blocking every writer that long.
bool isOwnerless(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo file(lock.fileName());
    if (!file.exists())
        return false; // released meanwhile: the next try takes it
    const qint64 age = file.lastModified().msecsTo(QDateTime::currentDateTime());
    return qAbs(age) > LockFileWait::OwnerlessGraceMs;
}

} // namespace

// Polls in short random steps: QLockFile's own waiting backs off to long sleeps, and a writer
// that sleeps long loses the lock again and again to the others of the suite.
LockFileWait::Result LockFileWait::acquire(QLockFile& lock, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (lock.tryLock(0))
            return Result::Locked;
        if (lock.error() != QLockFile::LockFailedError)
            return Result::Failed;
        if (isOwnerless(lock) && lock.removeStaleLockFile() && lock.tryLock(0))
            return Result::Locked;
        if (deadline.hasExpired())
            return Result::Busy;
        QThread::msleep(QRandomGenerator::global()->bounded(2, 12));
    }
}
