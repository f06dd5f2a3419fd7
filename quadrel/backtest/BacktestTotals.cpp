/*
 * Sums tested draws into totals in a single pass and turns a group mask into codes; the draws must
 * be in issue order for the miss runs to mean anything.
 */
#include "backtest/BacktestResult.h"

#include <algorithm>

BacktestTotals BacktestTotals::of(const QList<DrawOutcome>& draws, const Stakes& stakes)
{
    BacktestTotals totals;
    qint64 countSum = 0;
    for (const DrawOutcome& draw : draws) {
        ++totals.tested;
        countSum += draw.count;
        if (draw.hit) {
            ++totals.hits;
            totals.currentMissRun = 0;
        } else {
            // For miss, miss, hit, miss the longest run is 2 and the current run 1.
            ++totals.currentMissRun;
            totals.longestMissRun = std::max(totals.longestMissRun, totals.currentMissRun);
        }
    }
    if (totals.tested > 0) {
        totals.hitRate = double(totals.hits) / totals.tested;
        totals.averageCount = double(countSum) / totals.tested;
    }
    totals.cost = double(countSum) * stakes.stake;
    totals.winnings = totals.hits * stakes.prize;
    totals.profit = totals.winnings - totals.cost;
    return totals;
}

QStringList BacktestResult::codesOf(GroupMask mask) const
{
    QStringList codes;
    forEachGroup(mask, [&](int g) {
        // Bits beyond the group list are skipped.
        if (g < groups.size())
            codes.append(groups[g].code);
    });
    return codes;
}
