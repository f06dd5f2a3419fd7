#include "backtest/ProfitCurve.h"

ProfitCurve ProfitCurve::of(const QList<DrawOutcome>& draws, const Stakes& stakes)
{
    ProfitCurve curve;
    curve.profit.reserve(draws.size());
    curve.hitRate.reserve(draws.size());
    // Whole sums, multiplied once per point as the totals do, so no rounding piles up.
    qint64 numbers = 0;
    int hits = 0;
    for (qsizetype i = 0; i < draws.size(); ++i) {
        const DrawOutcome& draw = draws.at(i);
        numbers += draw.count;
        if (draw.hit)
            ++hits;
        else
            curve.misses.append(i);
        curve.profit.append(hits * stakes.prize - double(numbers) * stakes.stake);
        curve.hitRate.append(double(hits) / double(i + 1));
    }
    return curve;
}
