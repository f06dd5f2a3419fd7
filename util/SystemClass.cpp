/*
 * Reads and writes keys of one INI file and passes process termination on. A read parses the file
 * and lays this process's queued writes over it in memory. Writes meet in writeKeys, which checks
 * the names and then chooses by thread: the application's thread goes through PendingIniWrites,
 * which may queue, while others call LockedIniWriter and wait. Without a file name set, reads give
 * an empty string and writes fail.
 */
#include "util/SystemClass.h"

#include "util/IniDocument.h"
#include "util/PendingIniWrites.h"
#include "util/ProcessTerminator.h"

#include <QFile>

namespace {

// Threads other than the application's may wait; by then a hung writer's lock has gone stale.
constexpr int kWorkerLockWaitMs = 2 * LockedIniWriter::StaleLockMs;

} // namespace

QString SystemClass::GetIniKey(const QString& strSection, const QString& strKey) const
{
    if (m_iniFileName.isEmpty())
        return {};
    // Copied before the file is read: a write that leaves the queue in between is still in this
    // copy, whereas the other order could miss it in both places.
    const QList<IniWrite> queued = PendingIniWrites::waiting(m_iniFileName);
    QFile file(m_iniFileName);
    // Writers rename a finished copy over the file, so an open handle always sees one whole
    // version and readers need no lock.
    if (!file.open(QIODevice::ReadOnly) && queued.isEmpty())
        return {};
    IniDocument document = IniDocument::parse(file.isOpen() ? file.readAll() : QByteArray());
    LockedIniWriter::apply(document, queued);
    return document.value(strSection, strKey);
}

bool SystemClass::WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue) const
{
    return writeKeys(strSection, {KeyValue(strKey, strValue)}) != WriteStatus::Failed;
}

bool SystemClass::WriteIniKeys(const QString& strSection, const QList<KeyValue>& keys) const
{
    return writeKeys(strSection, keys) != WriteStatus::Failed;
}

SystemClass::WriteStatus SystemClass::writeKeys(const QString& strSection, const QList<KeyValue>& keys) const
{
    if (m_iniFileName.isEmpty() || !IniDocument::isValidSectionName(strSection))
        return WriteStatus::Failed;
    // All names are checked before anything is written, so one bad name rejects the whole request.
    for (const KeyValue& entry : keys) {
        if (!IniDocument::isValidKeyName(entry.first))
            return WriteStatus::Failed;
    }

    const IniWrite request{strSection, keys};
    if (PendingIniWrites::servesCurrentThread())
        return PendingIniWrites::write(m_iniFileName, request);
    // Nothing is queued on this path, so a lock still busy after the wait counts as Failed.
    return LockedIniWriter::write(m_iniFileName, {request}, kWorkerLockWaitMs) ==
                   LockedIniWriter::Result::Written
               ? WriteStatus::Written
               : WriteStatus::Failed;
}

bool SystemClass::flushPendingWrites(int timeoutMs)
{
    return PendingIniWrites::flush(timeoutMs);
}

int SystemClass::pendingWriteCount()
{
    return PendingIniWrites::waitingCount();
}

bool SystemClass::TerminateProcessByNameA(const QString& PName, const QString& programDir)
{
    return ProcessTerminator::terminateByName(PName, programDir);
}
