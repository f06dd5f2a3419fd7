#pragma once

#include "backtest/Backtest.h"
#include "model/ConditionModel.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

// One backtest off the UI thread: reads the draw history of the program folder, prepares the
// scheme and runs it over the draws on the thread pool (the backtest spreads its draws over
// the cores itself). Progress is read from counters the workers update, on a timer of the UI
// thread, so no worker ever touches a widget. Destroying the job cancels its run and never
// waits for it: the run keeps only its own copies of its inputs.
class BacktestJob : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProgressIntervalMs = 50;

    struct Outcome
    {
        BacktestResult result;
        QString error;           // not empty: nothing was tested
        qsizetype drawCount = 0; // draws in the history
    };

    explicit BacktestJob(QObject* parent = nullptr);
    ~BacktestJob() override;

    // False while a run is on its way.
    bool start(const ConditionModel& model, const QString& programDir, const Backtest::Settings& settings);
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void progressed(int done, int total);
    void finished(const BacktestJob::Outcome& outcome);

private:
    struct Shared
    {
        std::atomic_bool cancel{false};
        std::atomic_int done{0};
        std::atomic_int total{0};
    };

    void reportProgress();

    std::shared_ptr<Shared> m_shared;
    QFutureWatcher<Outcome> m_watcher;
    QTimer m_progressTimer;
    bool m_running = false;
};
