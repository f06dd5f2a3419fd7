#pragma once

#include "util/LockedIniWriter.h"

#include <QList>
#include <QString>
#include <utility>

// Access to the suite's shared profile file (info.ini) and the process helper.
// Every program holds one instance; each call opens, reads or rewrites and closes the file.
class SystemClass
{
public:
    using KeyValue = std::pair<QString, QString>;
    using WriteStatus = IniWriteStatus;

    QString INIFileName() const { return m_iniFileName; }
    void setINIFileName(const QString& path) { m_iniFileName = path; }

    // The key's value, trimmed, NULs removed; empty for an absent file, section or key.
    // Writes of this process still queued (see writeKeys) are seen already. Never creates the file.
    QString GetIniKey(const QString& strSection, const QString& strKey) const;

    // Creates or replaces one key (and the section and file when missing), keeping every
    // other line. Safe against concurrent writers of other processes. True when the key is
    // written or queued (see writeKeys); false when the file cannot be written.
    bool WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue) const;

    // Writes several keys of one section in one locked replacement, in the given order; true as
    // for WriteIniKey.
    bool WriteIniKeys(const QString& strSection, const QList<KeyValue>& keys) const;

    // The write behind WriteIniKeys, telling where the keys are. On the application's thread a
    // write waits at most about 200 ms for another program's lock (a dead owner's lock is taken
    // over at once); still locked out, it is Queued: this process reads the new values at once,
    // and they reach the file from the event loop as soon as the lock is free, in order with
    // later writes, at the latest when the application ends. Other threads wait for the lock
    // and get Written or Failed only.
    WriteStatus writeKeys(const QString& strSection, const QList<KeyValue>& keys) const;

    // Writes every queued key now, waiting up to timeoutMs per file: for a program about to hand
    // the file on (starting a program that reads it) or one that never runs an event loop. True
    // when nothing is queued any more. Call on the application's thread.
    static bool flushPendingWrites(int timeoutMs);
    static int pendingWriteCount();

    // Ends every process of the calling user whose executable file name, lower-cased and
    // cut to the compared prefix, contains PName (case-insensitive) and whose executable lies in
    // programDir (this installation's folder). True when one was ended.
    static bool TerminateProcessByNameA(const QString& PName, const QString& programDir);

    // The lock file beside the profile file that serializes its writers across processes.
    static QString lockFileName(const QString& iniFileName)
    {
        return LockedIniWriter::lockFileName(iniFileName);
    }

private:
    QString m_iniFileName;
};
