/*
 * Loads the program folder's draw history on a pool thread, runs the backtest over it and hands
 * the outcome back through a future watcher. A shared Counters carries progress out of the run and
 * the cancel flag into it.
 */
#include "backtestui/BacktestJob.h"

#include "backtestui/TestableHistory.h"

#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

BacktestJob::Outcome runBacktest(const ConditionModel& model, const QString& programDir,
                                 const Backtest::Settings& settings, BackgroundJob::Counters& counters)
{
    BacktestJob::Outcome outcome;
    const TestableHistory history = TestableHistory::load(programDir, u"回测"_s);
    // Set before the error check, so a failed outcome can still tell how many draws there are.
    outcome.drawCount = history.draws.size();
    outcome.error = history.error;
    if (!outcome.error.isEmpty())
        return outcome;
    const Backtest backtest(model, QDir(programDir).filePath(u"data"_s));
    outcome.result = backtest.run(
        history.draws, settings, [&](int done, int total) { counters.report(done, total); },
        &counters.cancel);
    return outcome;
}

} // namespace

BacktestJob::BacktestJob(QObject* parent) : BackgroundJob(parent)
{
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, [this] {
        // End first, so receivers of finished() find the job over.
        end();
        emit finished(m_watcher.result());
    });
}

bool BacktestJob::start(const ConditionModel& model, const QString& programDir,
                        const Backtest::Settings& settings)
{
    const std::shared_ptr<Counters> counters = begin();
    if (!counters)
        return false;
    // Copies are captured, so the caller's arguments may go away while the run goes on.
    m_watcher.setFuture(QtConcurrent::run([counters, model, programDir, settings] {
        return runBacktest(model, programDir, settings, *counters);
    }));
    return true;
}
