#include "draws/DrawStoreWriter.h"

DrawStoreWriter::DrawStoreWriter(const QString& storeFile, QObject* parent)
    : QObject(parent), m_store(storeFile)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &DrawStoreWriter::tryWrite);
}

void DrawStoreWriter::append(const QList<DrawRecord>& draws)
{
    m_pending += draws;
    if (!m_retry.isActive())
        tryWrite();
}

void DrawStoreWriter::tryWrite()
{
    if (m_pending.isEmpty())
        return;
    const DrawStore::AppendReport report = m_store.append(m_pending, 0);
    switch (report.status) {
    case DrawStore::Status::Busy:
        m_retry.start(kBusyRetryMs);
        return;
    case DrawStore::Status::Failed:
        m_retry.start(kFailureRetryMs);
        break;
    case DrawStore::Status::Written:
    case DrawStore::Status::Unchanged:
        m_pending.clear();
        break;
    }
    emit appended(report);
}
