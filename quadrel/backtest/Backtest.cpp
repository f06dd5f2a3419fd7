/*
 * Tests a plan against past draws on several threads and gathers the outcome per draw and per
 * condition group. The calling thread prepares the winning numbers, then works alongside its
 * helpers, all taking batches from one shared counter. Each draw has its own slots in preallocated
 * arrays, so results need no lock and keep draw order; only progress is serialized. Totals and
 * group records are built after all threads have joined.
 */
#include "backtest/Backtest.h"

#include "draws/DrawSeries.h"
#include "run/GroupVerdicts.h"

#include <QThread>
#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Draws a thread takes at a time: large enough to keep the hand-over cheap, small enough for a
// smooth progress bar and a quick cancel.
constexpr qsizetype kBatch = 64;

} // namespace

// With ten context draws, 100 draws and last 20 start at index 80; last 95 starts at 10, not 5.
// With only 6 draws the result is 6, so nothing is tested.
qsizetype Backtest::firstTested(qsizetype drawCount, int last)
{
    const qsizetype first = std::min<qsizetype>(DrawSeries::kContextDraws, drawCount);
    if (last > 0)
        return std::max(first, drawCount - last);
    return first;
}

BacktestResult Backtest::run(const QList<DrawRecord>& draws, const Settings& settings,
                             const Progress& progress, const std::atomic_bool* cancel) const
{
    return run(DrawSeries::compact(draws), settings, progress, cancel);
}

BacktestResult Backtest::run(const QList<PastDraw>& draws, const Settings& settings, const Progress& progress,
                             const std::atomic_bool* cancel) const
{
    BacktestResult result;
    const qsizetype first = firstTested(draws.size(), settings.last);
    const qsizetype total = draws.size() - first;
    const qsizetype groupCount = m_plan.groups().size();

    std::vector<DrawOutcome> outcomes(static_cast<std::size_t>(total));
    // One row of groupCount flags per draw. The element type is char because vector<bool> packs
    // flags into shared words, which threads could not write independently.
    std::vector<char> passes(static_cast<std::size_t>(total * groupCount));
    const NumClass_4 library;
    const CombinationRule rule = combinationRuleOf(m_plan.groups(), m_plan.overall());
    std::vector<int> winners(static_cast<std::size_t>(total));
    for (qsizetype i = 0; i < total; ++i)
        winners[std::size_t(i)] = library.js_p4l4(draws[first + i].number(), m_plan.P4L4()).toInt();

    std::atomic<qsizetype> nextBatch{0};
    std::atomic_bool stopped{false};
    std::mutex progressMutex;
    int done = 0;
    // stopped carries one thread's cancellation to the others.
    const auto cancelled = [&] { return stopped.load() || (cancel && cancel->load()); };

    const auto work = [&] {
        BacktestPlan::Worker worker;
        BacktestPlan::DrawResult drawResult;
        for (;;) {
            // Hands out each batch once: with 150 draws the threads get 0, 64 and 128, and a later
            // 192 sends them home.
            const qsizetype begin = nextBatch.fetch_add(kBatch);
            if (begin >= total)
                return;
            const qsizetype end = std::min(total, begin + kBatch);
            for (qsizetype i = begin; i < end; ++i) {
                if (cancelled()) {
                    stopped = true;
                    return;
                }
                const int winner = winners[std::size_t(i)];
                m_plan.evaluate(DrawSeries::historyBefore(draws, first + i), winner, worker, drawResult);
                DrawOutcome& outcome = outcomes[std::size_t(i)];
                outcome = {draws[first + i], drawResult.survivors.count(), drawResult.survivors.test(winner)};
                // Only a missed draw needs blame: the failed groups and the quick removal together
                // tell which groups removed the winner, and which did so alone.
                if (!outcome.hit) {
                    GroupMask failed = 0;
                    for (qsizetype g = 0; g < groupCount; ++g)
                        failed |= drawResult.groupPassed[std::size_t(g)] ? 0 : groupBit(g);
                    const NumberFate fate = rule.fateOf(failed, m_plan.quickRemoved().test(winner));
                    outcome.removers = fate.removers;
                    outcome.soleRemovers = fate.soleRemovers;
                }
                std::copy(drawResult.groupPassed.begin(), drawResult.groupPassed.end(),
                          passes.begin() + i * groupCount);
            }
            if (progress) {
                // The lock covers both the count and the call, so the reported number only rises
                // and callbacks do not overlap.
                const std::lock_guard guard(progressMutex);
                done += int(end - begin);
                progress(done, int(total));
            }
        }
    };

    const int threads = settings.threads > 0 ? settings.threads : std::max(1, QThread::idealThreadCount());
    // No more helpers than batches beyond the caller's own: 150 draws make 3 batches, so at most 2
    // helpers. With no draws this is -1 and the loop starts none.
    const qsizetype helpers = std::min<qsizetype>(threads - 1, (total + kBatch - 1) / kBatch - 1);
    {
        // Leaving this block joins the helpers, so the code below reads the arrays without a lock.
        std::vector<std::jthread> pool;
        for (qsizetype t = 0; t < helpers; ++t)
            pool.emplace_back(work);
        work();
    }
    // A cancel that arrives after the last batch also discards the results.
    if (cancelled()) {
        result.cancelled = true;
        return result;
    }

    result.draws = QList<DrawOutcome>(outcomes.begin(), outcomes.end());
    result.totals = BacktestTotals::of(result.draws, settings.stakes);
    for (qsizetype g = 0; g < groupCount; ++g) {
        const BacktestPlan::ActiveGroup& active = m_plan.groups()[g];
        GroupRecord record{active.group->code, active.mainType, 0, 0, 0};
        for (const DrawOutcome& outcome : outcomes) {
            record.wrongKills += (outcome.removers & groupBit(g)) ? 1 : 0;
            record.soleKills += (outcome.soleRemovers & groupBit(g)) ? 1 : 0;
        }
        for (qsizetype i = 0; i < total; ++i) {
            if (passes[std::size_t(i * groupCount + g)]) {
                ++record.passes;
                record.currentMisses = 0;
            } else {
                // The run is extended before it is compared: miss, miss, pass, miss gives a
                // longest run of 2 and a current one of 1.
                record.longestMisses = std::max(record.longestMisses, ++record.currentMisses);
            }
        }
        result.groups.append(record);
    }
    return result;
}
