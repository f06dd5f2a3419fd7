#pragma once

#include "draws/DrawStore.h"

#include <QObject>
#include <QTimer>

// Appends draws to the store from a UI thread without ever waiting for its lock: when another
// program holds it, the draws are kept and tried again from the event loop until they land.
// The feed service and the main window's draw poll hand every draw they see to one of these.
class DrawStoreWriter : public QObject
{
    Q_OBJECT

public:
    // Pause before the next try when the lock was busy, and after a failed write.
    static constexpr int kBusyRetryMs = 100;
    static constexpr int kFailureRetryMs = 5000;

    explicit DrawStoreWriter(const QString& storeFile, QObject* parent = nullptr);

    // Writes at once when the lock is free; otherwise the draws wait for the next try.
    void append(const QList<DrawRecord>& draws);
    bool hasPending() const { return !m_pending.isEmpty(); }
    const DrawStore& store() const { return m_store; }

signals:
    // After every try that got the lock (written, nothing new, or failed).
    void appended(const DrawStore::AppendReport& report);

private:
    void tryWrite();

    DrawStore m_store;
    QList<DrawRecord> m_pending;
    QTimer m_retry;
};
