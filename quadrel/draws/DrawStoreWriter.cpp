/*
 * Queues draws in m_pending and runs at most one background write at a time. append and the retry
 * timer both lead to tryWrite, which gives the worker a copy of the queue; onWritten then drops
 * the written draws or starts the timer again. A nonzero m_writing marks a write in progress.
 */
#include "draws/DrawStoreWriter.h"

#include <QtConcurrent/QtConcurrentRun>

DrawStoreWriter::DrawStoreWriter(const QString& storeFile, QObject* parent)
    : QObject(parent), m_store(storeFile)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &DrawStoreWriter::tryWrite);
    connect(&m_watcher, &QFutureWatcher<DrawStore::AppendReport>::finished, this,
            &DrawStoreWriter::onWritten);
}

void DrawStoreWriter::append(const QList<DrawRecord>& draws)
{
    m_pending += draws;
    // A running timer means a try is already due, so new draws wait for it instead of cutting the
    // pause short.
    if (!m_retry.isActive())
        tryWrite();
}

void DrawStoreWriter::tryWrite()
{
    if (m_pending.isEmpty() || m_writing > 0)
        return;
    m_writing = m_pending.size();
    // The worker keeps its own copies, so a writer destroyed meanwhile leaves it nothing to touch.
    m_watcher.setFuture(
        QtConcurrent::run([store = m_store, draws = m_pending] { return store.append(draws, 0); }));
}

void DrawStoreWriter::onWritten()
{
    const DrawStore::AppendReport report = m_watcher.result();
    // Draws are only added at the end during a write, so the first `written` entries are still the
    // worker's.
    const qsizetype written = m_writing;
    m_writing = 0;
    switch (report.status) {
    case DrawStore::Status::Busy:
        m_retry.start(kBusyRetryMs);
        return;
    case DrawStore::Status::Failed:
        m_retry.start(kFailureRetryMs);
        break;
    case DrawStore::Status::Written:
    case DrawStore::Status::Unchanged:
        m_pending.remove(0, written);
        if (!m_pending.isEmpty()) // draws that came during the write
            m_retry.start(0);
        break;
    }
    emit appended(report);
}
