#pragma once

#include "util/LockedIniWriter.h"

#include <QObject>

class QTimer;

// Writes of the application's thread that found their file locked by another program for longer
// than a user would notice. They wait here in order, per file, and are retried from the event
// loop until the lock is free, so neither the window freezes nor a write is lost. The
// application's thread alone adds and writes; any thread may read what is waiting.
class PendingIniWrites : public QObject
{
    Q_OBJECT
public:
    static constexpr int LockWaitMs = 200;
    static constexpr int RetryIntervalMs = 50;

    // Whether writes of the calling thread are served here: those of the application's thread.
    static bool servesCurrentThread();

    // Writes the file's waiting writes and then this one in one replacement, after waiting at
    // most LockWaitMs for the lock (not at all when writes of the file wait already). Queues the
    // request when the lock stays busy. Call on the application's thread.
    static IniWriteStatus write(const QString& iniFileName, const IniWrite& request);

    // The writes of a file still waiting, oldest first: what a read of this process must see.
    static QList<IniWrite> waiting(const QString& iniFileName);
    static int waitingCount(); // of all files

    // Writes whatever waits, waiting up to timeoutMs per file for its lock. True when nothing
    // waits any more. Call on the application's thread; runs by itself when the application ends.
    static bool flush(int timeoutMs);

private:
    PendingIniWrites();
    static PendingIniWrites* instance();
    static void flushAtExit();
    void retry();

    QTimer* m_retryTimer;
};
