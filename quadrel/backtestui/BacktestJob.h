#pragma once

#include "backtest/Backtest.h"
#include "model/ConditionModel.h"
#include "widgets/BackgroundJob.h"

#include <QFutureWatcher>

// One backtest off the UI thread: reads the draw history of the program folder, prepares the
// scheme and runs it over the draws on the thread pool (the backtest spreads its draws over
// the cores itself), with progress and cancel.
class BacktestJob : public BackgroundJob
{
    Q_OBJECT

public:
    struct Outcome
    {
        BacktestResult result;
        QString error;           // not empty: nothing was tested
        qsizetype drawCount = 0; // draws in the history
    };

    explicit BacktestJob(QObject* parent = nullptr);

    // False while a run is on its way.
    bool start(const ConditionModel& model, const QString& programDir, const Backtest::Settings& settings);

signals:
    void finished(const BacktestJob::Outcome& outcome);

private:
    QFutureWatcher<Outcome> m_watcher;
};
