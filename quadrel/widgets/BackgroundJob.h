#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

// Progress and cancel of one piece of work on the thread pool. The work updates shared counters;
// a timer of the UI thread reads them, so no worker ever touches a widget. A subclass starts its
// work with the counters begin() gives and calls end() when its result is back. Destroying the
// job cancels the work and never waits for it: the work keeps only its own copies of its inputs.
class BackgroundJob : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProgressIntervalMs = 50;

    struct Counters
    {
        std::atomic_bool cancel{false};
        std::atomic_int done{0};
        std::atomic_int total{0};

        void report(int doneNow, int totalNow)
        {
            total = totalNow;
            done = doneNow;
        }
    };

    ~BackgroundJob() override;

    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void progressed(int done, int total);

protected:
    explicit BackgroundJob(QObject* parent = nullptr);

    // Fresh counters for a new piece of work, or none while one is on its way.
    std::shared_ptr<Counters> begin();
    // The work is back: the last progress is reported and the job is idle again.
    void end();

private:
    void reportProgress();

    std::shared_ptr<Counters> m_counters;
    QTimer m_progressTimer;
    bool m_running = false;
};
