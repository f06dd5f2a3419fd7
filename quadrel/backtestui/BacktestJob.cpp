#include "backtestui/BacktestJob.h"

#include "draws/DrawSeries.h"
#include "draws/DrawStore.h"

#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

BacktestJob::Outcome runBacktest(const ConditionModel& model, const QString& programDir,
                                 const Backtest::Settings& settings, BackgroundJob::Counters& counters)
{
    BacktestJob::Outcome outcome;
    const DrawStore store(DrawStore::pathIn(programDir));
    const DrawStore::LoadResult history = store.load();
    if (!history.ok) {
        outcome.error = u"开奖记录文件无法读取："_s + QDir::toNativeSeparators(store.fileName());
        return outcome;
    }
    outcome.drawCount = history.draws.size();
    if (history.draws.size() <= DrawSeries::kContextDraws) {
        outcome.error = u"开奖记录不足：回测至少需要 %1 期开奖记录（前 %2 期只作为形态参考）。"_s
                            .arg(DrawSeries::kContextDraws + 1)
                            .arg(DrawSeries::kContextDraws);
        return outcome;
    }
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
    m_watcher.setFuture(QtConcurrent::run([counters, model, programDir, settings] {
        return runBacktest(model, programDir, settings, *counters);
    }));
    return true;
}
