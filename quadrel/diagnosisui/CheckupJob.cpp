#include "CheckupJob.h"

#include "draws/DrawSeries.h"
#include "draws/DrawStore.h"

#include <QDir>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

CheckupJob::Outcome runCheckup(const ConditionModel& model, const RunContext& context,
                               const QString& programDir, const SchemeCheckup::Settings& settings,
                               const std::atomic_bool& cancel, std::atomic_int& done, std::atomic_int& total)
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
        model, context, draws, settings,
        [&](int doneDraws, int totalDraws) {
            total = totalDraws;
            done = doneDraws;
        },
        &cancel);
    return outcome;
}

} // namespace

CheckupJob::CheckupJob(QObject* parent) : QObject(parent)
{
    m_progressTimer.setInterval(kProgressIntervalMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &CheckupJob::reportProgress);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, [this] {
        m_progressTimer.stop();
        m_running = false;
        reportProgress();
        emit finished(m_watcher.result());
    });
}

CheckupJob::~CheckupJob()
{
    cancel();
}

bool CheckupJob::start(const ConditionModel& model, const RunContext& context, const QString& programDir,
                       const SchemeCheckup::Settings& settings)
{
    if (m_running)
        return false;
    m_running = true;
    m_shared = std::make_shared<Shared>();
    m_watcher.setFuture(QtConcurrent::run([shared = m_shared, model, context, programDir, settings] {
        return runCheckup(model, context, programDir, settings, shared->cancel, shared->done, shared->total);
    }));
    m_progressTimer.start();
    return true;
}

void CheckupJob::cancel()
{
    if (m_shared)
        m_shared->cancel = true;
}

void CheckupJob::reportProgress()
{
    if (m_shared)
        emit progressed(m_shared->done, m_shared->total);
}
