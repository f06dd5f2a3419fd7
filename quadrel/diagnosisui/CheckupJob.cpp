/*
 * Runs a check-up on a worker thread and hands its outcome back by signal. start() copies the
 * inputs into a task; the task loads the draw history, converts it and passes it to SchemeCheckup;
 * the watcher then ends the run before emitting finished. The shared counters carry progress out
 * and the cancel request in.
 */
#include "diagnosisui/CheckupJob.h"

#include "backtestui/TestableHistory.h"

#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

CheckupJob::Outcome runCheckup(const ConditionModel& model, const RunContext& context,
                               const QString& programDir, const SchemeCheckup::Settings& settings,
                               BackgroundJob::Counters& counters)
{
    CheckupJob::Outcome outcome;
    const TestableHistory history = TestableHistory::load(programDir, u"体检"_s);
    outcome.error = history.error;
    if (!outcome.error.isEmpty())
        return outcome;
    QList<PastDraw> draws;
    draws.reserve(history.draws.size());
    for (const DrawRecord& record : history.draws)
        draws.append(PastDraw::of(record));
    outcome.report = SchemeCheckup::run(
        model, context, draws, settings, [&](int done, int total) { counters.report(done, total); },
        &counters.cancel);
    return outcome;
}

} // namespace

CheckupJob::CheckupJob(QObject* parent) : BackgroundJob(parent)
{
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, [this] {
        end();
        emit finished(m_watcher.result());
    });
}

bool CheckupJob::start(const ConditionModel& model, const RunContext& context, const QString& programDir,
                       const SchemeCheckup::Settings& settings)
{
    const std::shared_ptr<Counters> counters = begin();
    if (!counters)
        return false;
    // The closure holds its own copies and a share of the counters, so the caller's references may
    // go away while the task runs.
    m_watcher.setFuture(QtConcurrent::run([counters, model, context, programDir, settings] {
        return runCheckup(model, context, programDir, settings, *counters);
    }));
    return true;
}
