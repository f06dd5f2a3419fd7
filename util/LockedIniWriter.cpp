#include "LockedIniWriter.h"

#include "IniDocument.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>

namespace {

// Polls in short random steps: QLockFile's own waiting backs off to long sleeps, and a writer
// that sleeps long loses the lock again and again to the others of the suite.
LockedIniWriter::Result acquire(QLockFile& lock, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            return LockedIniWriter::Result::Failed;
        if (deadline.hasExpired())
            return LockedIniWriter::Result::Busy;
        QThread::msleep(QRandomGenerator::global()->bounded(2, 12));
    }
    return LockedIniWriter::Result::Written;
}

} // namespace

LockedIniWriter::Result LockedIniWriter::write(const QString& iniFileName, const QList<IniWrite>& writes,
                                               int waitMs)
{
    QLockFile lock(lockFileName(iniFileName));
    lock.setStaleLockTime(StaleLockMs);
    const Result locked = acquire(lock, waitMs);
    if (locked != Result::Written)
        return locked;

    QByteArray current;
    QFile existing(iniFileName);
    if (existing.exists()) {
        // Never replace a file that is there but cannot be read: its keys would be lost.
        if (!existing.open(QIODevice::ReadOnly))
            return Result::Failed;
        current = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return Result::Failed;
        existing.close();
    }

    IniDocument document = IniDocument::parse(current);
    for (const IniWrite& entry : writes) {
        for (const auto& [key, value] : entry.keys)
            document.setValue(entry.section, key, value);
    }

    QSaveFile out(iniFileName);
    if (!out.open(QIODevice::WriteOnly))
        return Result::Failed;
    const QByteArray bytes = document.serialize();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return Result::Failed;
    }
    return out.commit() ? Result::Written : Result::Failed;
}
