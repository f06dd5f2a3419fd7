#pragma once

#include "draws/DrawStore.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

// Appends draws to the store from a UI thread without ever waiting: the store is read and
// rewritten on a worker thread, and when another program holds its lock the draws are kept and
// tried again from the event loop until they land. The feed service and the main window's
// draw poll hand every draw they see to one of these.
class DrawStoreWriter : public QObject
{
    Q_OBJECT

public:
    // Pause before the next try when the lock was busy, and after a failed write.
    static constexpr int kBusyRetryMs = 100;
    static constexpr int kFailureRetryMs = 5000;

    explicit DrawStoreWriter(const QString& storeFile, QObject* parent = nullptr);

    // Returns at once; the draws are written in the background, in the order they came.
    void append(const QList<DrawRecord>& draws);
    // Draws not yet in the store (also while a write is on its way).
    bool hasPending() const { return !m_pending.isEmpty(); }

signals:
    // After every try that got the lock (written, nothing new, or failed).
    void appended(const DrawStore::AppendReport& report);

private:
    void tryWrite();
    void onWritten();

    DrawStore m_store;
    QList<DrawRecord> m_pending;
    qsizetype m_writing = 0; // the first draws of m_pending, handed to the worker
    QFutureWatcher<DrawStore::AppendReport> m_watcher;
    QTimer m_retry;
};
