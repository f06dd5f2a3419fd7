/*
 * Works out what each active group and each overall upper bound does to a scheme. run() computes
 * two things side by side: a SchemeDiagnosis in the run context, which gives the result sizes now,
 * and a pass over the past draws through a BacktestPlan, which gives hits and profit. The draws
 * are split into batches; a batch fills its own Tally, which is then merged into the shared sums,
 * while the outcome of a draw goes straight to its own slot. Once both parts are finished, the
 * rows are built as differences from the scheme as set. In the draw pass, bit g of a mask and
 * index g of a tally both stand for plan.groups()[g].
 */
#include "diagnosis/SchemeCheckup.h"

#include "backtest/Backtest.h"
#include "backtest/BacktestCommand.h"
#include "backtest/BacktestPlan.h"
#include "diagnosis/SchemeDiagnosis.h"
#include "draws/DrawSeries.h"
#include "model/ConditionModel.h"
#include "run/RunContext.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

QStringList CheckupGroupRow::cells() const
{
    using BacktestCommand::money;
    using BacktestCommand::percent;
    // Cells and titles are paired by position alone, so a column added or moved here needs the
    // same change in groupColumnTitles().
    return {code,
            name,
            QString::number(countOff),
            QString::number(hitsOff),
            mode,
            QString::number(addedNumbers),
            QString::number(hitChange),
            percent(hitRateOff),
            percent(hitRateChange),
            money(profitOff),
            money(profitChange),
            QString::number(wrongKills),
            QString::number(soleKills)};
}

QStringList CheckupToleranceRow::cells() const
{
    // DiagnosisCommand::writeCheckup prints the first three cells, so a new column belongs after
    // them.
    return {QString::number(upper), QString::number(count), QString::number(hits),
            BacktestCommand::percent(hitRate), BacktestCommand::money(profit)};
}

QStringList CheckupReport::groupColumnTitles()
{
    return {u"代码"_s,     u"条件"_s,     u"关闭后注数"_s,   u"关闭后命中"_s, u"方式"_s,
            u"增加注数"_s, u"命中变化"_s, u"关闭后命中率"_s, u"命中率变化"_s, u"关闭后盈亏"_s,
            u"盈亏变化"_s, u"杀错次数"_s, u"独杀次数"_s};
}

QStringList CheckupReport::toleranceColumnTitles()
{
    return {u"总容错上限"_s, u"注数"_s, u"命中"_s, u"命中率"_s, u"盈亏"_s};
}

namespace {

// Draws a thread takes at a time, as the backtest does.
constexpr qsizetype kBatch = 64;

// Sums over tested draws, per switched-off group and per upper bound (the scheme as set keeps
// its outcome per draw).
struct Tally
{
    // The first three vectors are indexed by group, hitsUpper by upper bound.
    std::vector<int> hitsOff, wrongKills, soleKills, hitsUpper;
    // These are 64-bit because a draw can add up to 10,000 numbers, which would pass the range of
    // int after 214,748 draws.
    std::vector<qint64> countSumOff, countSumUpper;

    Tally(std::size_t groups, std::size_t uppers)
        : hitsOff(groups), wrongKills(groups), soleKills(groups), hitsUpper(uppers), countSumOff(groups),
          countSumUpper(uppers)
    {}
    // Must be called once for each tested draw, even when the counts are the same for all of them,
    // because profitOf() charges the stake on the sum over the draws.
    void addCounts(const WhatIfCounts& counts)
    {
        for (std::size_t g = 0; g < countSumOff.size(); ++g)
            countSumOff[g] += counts.withoutGroup[g];
        for (std::size_t k = 0; k < countSumUpper.size(); ++k)
            countSumUpper[k] += counts.withUpper[k];
    }
    // Both sides must have been built with the same numbers of groups and upper bounds, since the
    // loops run over the length of the left side.
    Tally& operator+=(const Tally& o)
    {
        const auto add = [](auto& into, const auto& from) {
            for (std::size_t i = 0; i < into.size(); ++i)
                into[i] += from[i];
        };
        add(hitsOff, o.hitsOff);
        add(wrongKills, o.wrongKills);
        add(soleKills, o.soleKills);
        add(hitsUpper, o.hitsUpper);
        add(countSumOff, o.countSumOff);
        add(countSumUpper, o.countSumUpper);
        return *this;
    }
};

// The draw-independent part: the failures of the groups that do not read the draws, and their
// what-ifs, which serve every draw when no group reads them.
struct StaticPart
{
    std::vector<GroupMask> failed;
    NumberSet eligible;
    WhatIfCounts counts;
};

// Builds the failure mask of each number from the groups that do not read the draws. The bits of
// draw-reading groups stay clear here, so part.counts is a final figure only when there are no
// such groups; otherwise run() adds their bits for each draw and counts again.
StaticPart staticPart(const BacktestPlan& plan, const CombinationRule& rule)
{
    StaticPart part;
    part.failed.assign(std::size_t(NumberSet::kSize), 0);
    const QList<BacktestPlan::ActiveGroup>& groups = plan.groups();
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (!groups[g].readsDraws)
            (~groups[g].passing).forEach([&](int r) { part.failed[std::size_t(r)] |= groupBit(g); });
    }
    // Numbers removed by a quick filter are left out of the what-ifs, since neither switching off
    // a group nor moving the upper bound brings them back.
    part.eligible = ~plan.quickRemoved();
    part.counts = countWhatIfs(part.failed, part.eligible, rule, int(groups.size()));
    return part;
}

// countSum is the total of the result sizes over the tested draws. With a prize of 1000 and a
// stake of 2, 3 hits and 500 numbers give 3 × 1000 − 500 × 2 = 2000.
double profitOf(int hits, qint64 countSum, const Stakes& stakes)
{
    return hits * stakes.prize - double(countSum) * stakes.stake;
}

} // namespace

CheckupReport SchemeCheckup::run(const ConditionModel& model, const RunContext& runContext,
                                 const QList<PastDraw>& draws, const Settings& settings,
                                 const Progress& progress, const std::atomic_bool* cancel)
{
    // The 注数 figures need the run context's verdicts: worked out on a pool thread while the
    // plan is prepared and the draws are tested.
    QThreadPool pool;
    if (settings.threads > 0)
        pool.setMaxThreadCount(settings.threads);
    std::optional<SchemeDiagnosis> inRunContext;
    QFuture<void> diagnosed = QtConcurrent::run(&pool, [&] { inRunContext.emplace(model, runContext); });
    const BacktestPlan plan(model, runContext.dataDir);
    const CombinationRule rule = combinationRuleOf(plan.groups(), plan.overall());
    const std::size_t groupCount = std::size_t(plan.groups().size());
    // The upper bound can run from 0 to the number of counted groups, which is one value more than
    // there are groups: 3 counted groups give the bounds 0, 1, 2 and 3.
    const std::size_t uppers = std::size_t(std::popcount(rule.counted)) + 1;
    const StaticPart base = staticPart(plan, rule);
    const bool drawsMatter = !plan.drawReadingGroups().isEmpty();

    const qsizetype first = Backtest::firstTested(draws.size(), settings.last);
    const qsizetype total = draws.size() - first;
    // Half-open ranges counted from the first tested draw, the last one possibly shorter: 130
    // draws give 0–64, 64–128 and 128–130.
    std::vector<std::pair<qsizetype, qsizetype>> batches;
    for (qsizetype begin = 0; begin < total; begin += kBatch)
        batches.emplace_back(begin, std::min(total, begin + kBatch));

    Tally sums(groupCount, uppers);
    // Sized in advance so that the threads can write without a lock, as each slot belongs to
    // exactly one batch.
    std::vector<DrawOutcome> outcomes(static_cast<std::size_t>(total));
    std::mutex mutex;
    int done = 0;
    std::atomic_bool stopped{false};
    const auto cancelled = [&] { return stopped.load() || (cancel && cancel->load()); };
    // The winning numbers are converted through plan.P4L4() on the calling thread, so the pool
    // threads only read a finished list.
    std::vector<int> winners(static_cast<std::size_t>(total));
    {
        const NumClass_4 library;
        for (qsizetype i = 0; i < total; ++i)
            winners[std::size_t(i)] = library.js_p4l4(draws[first + i].number(), plan.P4L4()).toInt();
    }

    const auto work = [&](const std::pair<qsizetype, qsizetype>& batch) {
        if (cancelled())
            return;
        // The tally, worker and buffers belong to this batch alone; they are reused from draw to
        // draw but not shared between threads.
        Tally local(groupCount, uppers);
        BacktestPlan::Worker worker;
        BacktestPlan::DrawResult result;
        std::vector<GroupMask> failed;
        for (qsizetype i = batch.first; i < batch.second; ++i) {
            // A cancelled batch leaves without merging its tally. The sums are then incomplete,
            // which does no harm because run() returns before it reads them.
            if (cancelled()) {
                stopped = true;
                return;
            }
            const qsizetype index = first + i;
            const int winner = winners[std::size_t(i)];
            plan.evaluate(DrawSeries::historyBefore(draws, index), winner, worker, result);

            // Collects the groups that the winning number fails for this draw, so that each
            // what-if below is a test on one mask instead of a new evaluation.
            GroupMask winnerFailed = 0;
            for (std::size_t g = 0; g < groupCount; ++g)
                winnerFailed |= result.groupPassed[g] ? 0 : groupBit(qsizetype(g));
            const bool quickRemoved = plan.quickRemoved().test(winner);
            const NumberFate fate = rule.fateOf(winnerFailed, quickRemoved);
            // The count is 0 for now and is filled in below, from the static part or from this
            // draw's own masks.
            outcomes[std::size_t(i)] = {draws[index], 0, fate.kept, fate.removers, fate.soleRemovers};
            for (std::size_t g = 0; g < groupCount; ++g) {
                const GroupMask bit = groupBit(qsizetype(g));
                // A winner removed by a quick filter stays lost whichever group is switched off,
                // so it counts as no hit here and for the upper bounds below.
                local.hitsOff[g] += !quickRemoved && rule.keeps(winnerFailed, bit) ? 1 : 0;
                local.wrongKills[g] += (fate.removers & bit) ? 1 : 0;
                local.soleKills[g] += (fate.soleRemovers & bit) ? 1 : 0;
            }
            for (std::size_t k = 0; k < uppers; ++k)
                local.hitsUpper[k] += !quickRemoved && rule.keepsWithUpper(winnerFailed, int(k)) ? 1 : 0;

            if (!drawsMatter) {
                outcomes[std::size_t(i)].count = base.counts.count;
                local.addCounts(base.counts);
                continue;
            }
            // Starts again from the static masks for each draw, so that failures from the previous
            // draw do not carry over.
            failed = base.failed;
            const QList<qsizetype>& dynamic = plan.drawReadingGroups();
            // drawPassing runs parallel to drawReadingGroups(), so d is a position in that list
            // and dynamic[d] is the group index that gives the bit.
            for (qsizetype d = 0; d < dynamic.size(); ++d) {
                const GroupMask bit = groupBit(dynamic[d]);
                (~result.drawPassing[std::size_t(d)]).forEach([&](int r) { failed[std::size_t(r)] |= bit; });
            }
            const WhatIfCounts counts = countWhatIfs(failed, base.eligible, rule, int(groupCount));
            outcomes[std::size_t(i)].count = counts.count;
            local.addCounts(counts);
        }
        // The lock covers the sums, the counter and the callback, which is what keeps progress
        // calls from overlapping and done from going backwards.
        const std::lock_guard guard(mutex);
        sums += local;
        done += int(batch.second - batch.first);
        if (progress)
            progress(done, int(total));
    };

    QtConcurrent::blockingMap(&pool, batches, work);
    // inRunContext is filled by the pool thread and must not be read before this wait ends.
    diagnosed.waitForFinished();
    const SchemeDiagnosis& now = *inRunContext;

    CheckupReport report;
    report.stakes = settings.stakes;
    if (cancelled()) {
        report.cancelled = true;
        return report;
    }
    const int tested = int(total);
    // With no tested draws the rate is 0 instead of a division by zero.
    const auto rate = [tested](int hits) { return tested > 0 ? double(hits) / tested : 0.0; };
    report.count = now.count();
    report.draws = QList<DrawOutcome>(outcomes.begin(), outcomes.end());
    report.totals = BacktestTotals::of(report.draws, settings.stakes);

    for (std::size_t g = 0; g < groupCount; ++g) {
        const BacktestPlan::ActiveGroup& active = plan.groups()[qsizetype(g)];
        // The plan and the run context hold separate group lists, so the group is matched by id. A
        // group that is absent from the run context changes nothing there, so its count stays at
        // the result size and addedNumbers is 0.
        const qsizetype inRun = now.verdicts().indexOf(active.group->id);
        CheckupGroupRow row;
        row.code = active.group->code;
        row.name = active.mainType;
        row.mode = active.mark == SlotMark::Tolerant ? u"计入总容错"_s : u"必过"_s;
        row.countOff = inRun >= 0 ? now.whatIf().withoutGroup[std::size_t(inRun)] : now.count();
        row.addedNumbers = row.countOff - report.count;
        row.hitsOff = sums.hitsOff[g];
        row.hitChange = row.hitsOff - report.totals.hits;
        row.hitRateOff = rate(row.hitsOff);
        row.hitRateChange = row.hitRateOff - report.totals.hitRate;
        // Uses the sum over the tested draws and not countOff, because the result size can differ
        // from draw to draw.
        row.profitOff = profitOf(row.hitsOff, sums.countSumOff[g], settings.stakes);
        row.profitChange = row.profitOff - report.totals.profit;
        row.wrongKills = sums.wrongKills[g];
        row.soleKills = sums.soleKills[g];
        report.groups.append(row);
    }
    for (std::size_t k = 0; k < uppers; ++k) {
        CheckupToleranceRow row;
        row.upper = int(k);
        row.count = k < now.whatIf().withUpper.size() ? now.whatIf().withUpper[k] : now.count();
        row.hits = sums.hitsUpper[k];
        row.hitRate = rate(row.hits);
        row.profit = profitOf(row.hits, sums.countSumUpper[k], settings.stakes);
        report.tolerance.append(row);
    }
    return report;
}
