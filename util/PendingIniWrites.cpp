/*
 * Keeps INI writes that met a busy lock in a process-wide store and tries them again later. A new
 * write takes its file's waiting list out of the store, appends the request and hands the whole
 * list to LockedIniWriter; on Busy the list goes back and the retry timer runs. The timer, an
 * explicit flush and the exit routine share one path through writeWaiting. The store's mutex is
 * held only while lists move in or out, not during file access.
 */
#include "util/PendingIniWrites.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

struct Store
{
    QMutex mutex;
    QHash<QString, QList<IniWrite>> files; // by absolute file name
    // Sum of the list lengths in files; both change under the same lock, so zero means that
    // nothing waits.
    int count = 0;
};

Store& store()
{
    static Store instance;
    return instance;
}

// The key is also the path handed to the writer, so a write queued under a relative name keeps its
// target if the working directory changes.
QString fileKey(const QString& iniFileName)
{
    return QFileInfo(iniFileName).absoluteFilePath();
}

QList<IniWrite> takeWaiting(const QString& key)
{
    Store& s = store();
    const QMutexLocker locker(&s.mutex);
    const QList<IniWrite> writes = s.files.take(key);
    s.count -= int(writes.size());
    return writes;
}

void warnDropped(const QString& key, qsizetype count)
{
    qWarning("settings file %s could not be written; %lld queued write(s) dropped", qPrintable(key),
             static_cast<long long>(count));
}

// Writes the waiting writes of one file; what is still locked out goes back in front.
bool writeWaiting(const QString& key, int waitMs)
{
    const QList<IniWrite> writes = takeWaiting(key);
    if (writes.isEmpty())
        return true;
    switch (LockedIniWriter::write(key, writes, waitMs)) {
    case LockedIniWriter::Result::Written:
        return true;
    case LockedIniWriter::Result::Failed:
        warnDropped(key, writes.size());
        // Dropped writes wait no longer, so the file counts as done and is not retried.
        return true;
    case LockedIniWriter::Result::Busy:
        break;
    }
    Store& s = store();
    const QMutexLocker locker(&s.mutex);
    QList<IniWrite>& queue = s.files[key];
    // The writes taken out are older than any in the queue, so they go first.
    queue = writes + queue;
    s.count += int(writes.size());
    return false;
}

QStringList waitingFiles()
{
    Store& s = store();
    const QMutexLocker locker(&s.mutex);
    return s.files.keys();
}

} // namespace

PendingIniWrites::PendingIniWrites() : QObject(QCoreApplication::instance()), m_retryTimer(new QTimer(this))
{
    m_retryTimer->setInterval(RetryIntervalMs);
    connect(m_retryTimer, &QTimer::timeout, this, &PendingIniWrites::retry);
    qAddPostRoutine(&PendingIniWrites::flushAtExit);
}

PendingIniWrites* PendingIniWrites::instance()
{
    // The application object deletes the instance as its child; the QPointer then turns null
    // instead of dangling.
    static QPointer<PendingIniWrites> queue;
    if (!queue)
        queue = new PendingIniWrites;
    return queue;
}

bool PendingIniWrites::servesCurrentThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && app->thread() == QThread::currentThread() && !QCoreApplication::closingDown();
}

IniWriteStatus PendingIniWrites::write(const QString& iniFileName, const IniWrite& request)
{
    const QString key = fileKey(iniFileName);
    QList<IniWrite> writes = takeWaiting(key);
    // With two writes waiting, earlier is 2 and the list grows to 3; on Busy all three go back,
    // and count, lowered by 2 in takeWaiting, rises by 3.
    const qsizetype earlier = writes.size();
    writes.append(request);
    // Once a write waits, later ones only look: the window must not stall on every one of them.
    switch (LockedIniWriter::write(key, writes, earlier > 0 ? 0 : LockWaitMs)) {
    case LockedIniWriter::Result::Written:
        return IniWriteStatus::Written;
    case LockedIniWriter::Result::Failed:
        // The earlier writes were already reported as Queued, so only the log can tell of their
        // loss; the status covers the new request.
        if (earlier > 0)
            warnDropped(key, earlier);
        return IniWriteStatus::Failed;
    case LockedIniWriter::Result::Busy:
        break;
    }
    Store& s = store();
    {
        const QMutexLocker locker(&s.mutex);
        s.files.insert(key, writes);
        s.count += int(writes.size());
    }
    PendingIniWrites* queue = instance();
    if (!queue->m_retryTimer->isActive())
        queue->m_retryTimer->start();
    return IniWriteStatus::Queued;
}

QList<IniWrite> PendingIniWrites::waiting(const QString& iniFileName)
{
    Store& s = store();
    {
        // This scope ends before the second lock below, because a QMutex locked twice by one
        // thread deadlocks.
        const QMutexLocker locker(&s.mutex);
        if (s.count == 0)
            return {};
    }
    const QString key = fileKey(iniFileName);
    const QMutexLocker locker(&s.mutex);
    return s.files.value(key);
}

int PendingIniWrites::waitingCount()
{
    Store& s = store();
    const QMutexLocker locker(&s.mutex);
    return s.count;
}

bool PendingIniWrites::flush(int timeoutMs)
{
    bool done = true;
    // The loop runs over a copy of the keys, so writeWaiting may change the map. It stands left of
    // the && so that one busy file does not keep the others from being tried.
    for (const QString& key : waitingFiles())
        done = writeWaiting(key, timeoutMs) && done;
    return done;
}

void PendingIniWrites::flushAtExit()
{
    // Past the event loop: a lock left by a hung writer turns stale within this time.
    flush(LockedIniWriter::StaleLockMs + 1000);
}

void PendingIniWrites::retry()
{
    // No waiting here, as this runs in the event loop; the next timeout tries again.
    flush(0);
    if (waitingCount() == 0)
        m_retryTimer->stop();
}
