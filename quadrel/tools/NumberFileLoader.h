#pragma once

#include "core/NumberSet.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

// One number file as the file tool lists it.
struct LoadedNumberFile
{
    QString path;
    QString name;
    NumberSet numbers;
    int pieces = 0;  // four-digit numbers read, repeats included
    QString refusal; // why the file was skipped; empty when read
};

// Reads number files on a worker thread, one result per file as it is done, with progress and
// cancelling; the window stays responsive however many or large the files are.
class NumberFileLoader : public QObject
{
    Q_OBJECT

public:
    explicit NumberFileLoader(QObject* parent = nullptr);
    ~NumberFileLoader() override;

    // Larger files are refused unread.
    static constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;
    static LoadedNumberFile readFile(const QString& path);

    void start(const QStringList& paths);
    void cancel();
    bool isRunning() const;
    // Blocks until the loading ends; for tests and benchmarks only, never on the UI thread.
    void waitForFinished();

signals:
    void fileLoaded(const LoadedNumberFile& file);
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    QFutureWatcher<LoadedNumberFile> m_watcher;
    int m_total = 0;
};
