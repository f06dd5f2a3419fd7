#include "LockFileWait.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

// Polls in short random steps: QLockFile's own waiting backs off to long sleeps, and a writer
// that sleeps long loses the lock again and again to the others of the suite.
LockFileWait::Result LockFileWait::acquire(QLockFile& lock, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            return Result::Failed;
        if (deadline.hasExpired())
            return Result::Busy;
        QThread::msleep(QRandomGenerator::global()->bounded(2, 12));
    }
    return Result::Locked;
}
