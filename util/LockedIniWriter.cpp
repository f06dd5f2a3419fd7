/*
 * Performs one read, change and replace cycle on a profile file while holding its lock. The file
 * is read only once the lock is held, so what the previous holder wrote is kept.
 */
#include "util/LockedIniWriter.h"

#include "util/IniDocument.h"
#include "util/LockFileWait.h"
#include "util/WholeFile.h"

#include <QLockFile>

void LockedIniWriter::apply(IniDocument& document, const QList<IniWrite>& writes)
{
    for (const IniWrite& entry : writes) {
        // Order matters: a later write to the same key replaces the earlier one.
        for (const auto& [key, value] : entry.keys)
            document.setValue(entry.section, key, value);
    }
}

LockedIniWriter::Result LockedIniWriter::write(const QString& iniFileName, const QList<IniWrite>& writes,
                                               int waitMs)
{
    // A local object, so its destructor releases the lock on every return, after the replacement
    // has finished.
    QLockFile lock(lockFileName(iniFileName));
    lock.setStaleLockTime(StaleLockMs);
    switch (LockFileWait::acquire(lock, waitMs)) {
    case LockFileWait::Result::Locked:
        break;
    case LockFileWait::Result::Busy:
        return Result::Busy;
    case LockFileWait::Result::Failed:
        return Result::Failed;
    }

    QByteArray current;
    // Never replace a file that is there but cannot be read: its keys would be lost.
    if (!WholeFile::readIfPresent(iniFileName, &current))
        return Result::Failed;

    IniDocument document = IniDocument::parse(current);
    apply(document, writes);
    return WholeFile::replace(iniFileName, document.serialize()) ? Result::Written : Result::Failed;
}
