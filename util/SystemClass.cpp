#include "SystemClass.h"

#include "IniDocument.h"
#include "ProcessTerminator.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>

namespace {

// A write holds the lock for milliseconds; a lock this old belongs to a hung writer.
constexpr int kStaleLockMs = 30000;
constexpr int kLockWaitMs = 20000;

// Polls in short random steps: QLockFile's own waiting backs off to long sleeps, and a writer
// that sleeps long loses the lock again and again to the others of the suite.
bool acquire(QLockFile& lock)
{
    const QDeadlineTimer deadline(kLockWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(QRandomGenerator::global()->bounded(2, 12));
    }
    return true;
}

} // namespace

QString SystemClass::GetIniKey(const QString& strSection, const QString& strKey) const
{
    if (m_iniFileName.isEmpty())
        return {};
    QFile file(m_iniFileName);
    // Writers rename a finished copy over the file, so an open handle always sees one whole
    // version and readers need no lock.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return IniDocument::parse(file.readAll()).value(strSection, strKey);
}

bool SystemClass::WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue) const
{
    return WriteIniKeys(strSection, {KeyValue(strKey, strValue)});
}

bool SystemClass::WriteIniKeys(const QString& strSection, const QList<KeyValue>& keys) const
{
    if (m_iniFileName.isEmpty() || !IniDocument::isValidSectionName(strSection))
        return false;
    for (const KeyValue& entry : keys) {
        if (!IniDocument::isValidKeyName(entry.first))
            return false;
    }

    QLockFile lock(lockFileName(m_iniFileName));
    lock.setStaleLockTime(kStaleLockMs);
    if (!acquire(lock))
        return false;

    QByteArray current;
    QFile existing(m_iniFileName);
    if (existing.exists()) {
        // Never replace a file that is there but cannot be read: its keys would be lost.
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        current = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return false;
        existing.close();
    }

    IniDocument document = IniDocument::parse(current);
    for (const KeyValue& entry : keys)
        document.setValue(strSection, entry.first, entry.second);

    QSaveFile out(m_iniFileName);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.serialize();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool SystemClass::TerminateProcessByNameA(const QString& PName)
{
    return ProcessTerminator::terminateByName(PName);
}
