#include "diagnosisui/CheckupJob.h"

#include "draws/DrawSeries.h"
#include "draws/DrawStore.h"

#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

CheckupJob::Outcome runCheckup(const ConditionModel& model, const RunContext& context,
                               const QString& programDir, const SchemeCheckup::Settings& settings,
                               BackgroundJob::Counters& counters)
{
    CheckupJob::Outcome outcome;
    const DrawStore store(DrawStore::pathIn(programDir));
    const DrawStore::LoadResult history = store.load();
    if (!history.ok) {
        outcome.error = u"开奖记录文件无法读取："_s + QDir::toNativeSeparators(store.fileName());
        return outcome;
    }
    if (history.draws.size() <= DrawSeries::kContextDraws) {
        outcome.error = u"开奖记录不足：体检至少需要 %1 期开奖记录（前 %2 期只作为形态参考）。"_s
                            .arg(DrawSeries::kContextDraws + 1)
                            .arg(DrawSeries::kContextDraws);
        return outcome;
    }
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
    m_watcher.setFuture(QtConcurrent::run([counters, model, context, programDir, settings] {
        return runCheckup(model, context, programDir, settings, *counters);
    }));
    return true;
}
