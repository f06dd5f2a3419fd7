#pragma once

#include "diagnosis/SchemeCheckup.h"
#include "model/ConditionModel.h"
#include "run/RunContext.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

// One check-up off the UI thread over the draw history of the program folder. Progress is read
// from counters on a timer of the UI thread; destroying the job cancels its run and never waits
// for it: the run keeps only its own copies of its inputs.
class CheckupJob : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProgressIntervalMs = 50;

    struct Outcome
    {
        CheckupReport report;
        QString error; // not empty: nothing was tested
    };

    explicit CheckupJob(QObject* parent = nullptr);
    ~CheckupJob() override;

    // False while a run is on its way.
    bool start(const ConditionModel& model, const RunContext& context, const QString& programDir,
               const SchemeCheckup::Settings& settings);
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void progressed(int done, int total);
    void finished(const CheckupJob::Outcome& outcome);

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
