#pragma once

#include "draws/DrawStore.h"

#include <QFutureWatcher>
#include <QObject>

// Import of past draws into the draw history, off the UI thread: a file can be long and the
// history's lock may be held by another program for a while.
class HistoryImport : public QObject
{
    Q_OBJECT

public:
    // Years of draws are a few megabytes; a larger file is no draw list.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    // Lines of a report listed one by one; the rest are counted.
    static constexpr int kListedLines = 20;

    struct Report
    {
        QString error; // not empty: nothing was read
        DrawStore::ImportReport import;
    };

    explicit HistoryImport(const QString& storeFile, QObject* parent = nullptr);

    // False while an import is on its way.
    bool importFile(const QString& fileName);
    bool importText(const QString& text);
    bool isRunning() const { return m_watcher.isRunning(); }

    // What the user is told: draws read and added, and every line left out with its number.
    static QString reportText(const Report& report);

signals:
    void finished(const HistoryImport::Report& report);

private:
    QString m_storeFile;
    QFutureWatcher<Report> m_watcher;
};
