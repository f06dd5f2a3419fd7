#pragma once

#include "model/ConditionModel.h"
#include "run/FilterRun.h"
#include "run/RunContext.h"
#include "run/RunOutcome.h"

#include <QFutureWatcher>
#include <QObject>
#include <memory>

// "计算" off the window's thread: the run gets a copy of the conditions and the draw context,
// the window stays responsive and receives the outcome by signal. One run at a time; the
// candidate table and the previous-run flags live in the one FilterRun across runs.
class RunController : public QObject
{
    Q_OBJECT
public:
    explicit RunController(QObject* parent = nullptr);
    ~RunController() override;

    bool isRunning() const { return m_running; }
    // False (and nothing started) while a run is under way.
    bool start(const ConditionModel& model, const RunContext& context);
    // Blocks until a running run ends; only for closing and tests.
    void waitForFinished();
    // The start-up build of the shared tables.
    QFuture<void> tablesBuilt() const { return m_tables; }

signals:
    void finished(const RunOutcome& outcome);

private:
    std::unique_ptr<FilterRun> m_run;
    QFutureWatcher<RunOutcome> m_watcher;
    QFuture<void> m_tables;
    bool m_running = false;
};
