#include "window/RunController.h"

#include "core/SharedTables.h"

#include <QtConcurrent/QtConcurrentRun>

RunController::RunController(QObject* parent) : QObject(parent), m_run(std::make_unique<FilterRun>())
{
    // The shared tables are built at start-up on a pool thread, so the player's first run
    // finds them ready (or waits for the one still being built) instead of building them.
    m_tables = QtConcurrent::run(&SharedTables::buildAll);
    connect(&m_watcher, &QFutureWatcher<RunOutcome>::finished, this, [this] {
        m_running = false;
        emit finished(m_watcher.result());
    });
}

RunController::~RunController()
{
    m_watcher.waitForFinished();
}

bool RunController::start(const ConditionModel& model, const RunContext& context)
{
    if (m_running)
        return false;
    m_running = true;
    FilterRun* run = m_run.get();
    m_watcher.setFuture(QtConcurrent::run([run, model, context] { return run->run(model, context); }));
    return true;
}

void RunController::waitForFinished()
{
    m_watcher.waitForFinished();
}
