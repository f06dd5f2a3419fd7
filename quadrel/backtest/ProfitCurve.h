#pragma once

#include "backtest/BacktestResult.h"

#include <QList>

// The backtest as a player reads it over time: after each tested draw, the profit so far at the
// stakes set (betting the whole result every draw) and the hit rate so far; and which draws missed.
struct ProfitCurve
{
    QList<double> profit;    // after tested draw i: hits so far × prize − numbers so far × stake
    QList<double> hitRate;   // after tested draw i: hits so far / (i + 1)
    QList<qsizetype> misses; // indexes of the tested draws whose number was not in the result

    // The last point equals BacktestTotals::of(draws, stakes): profit and hit rate.
    static ProfitCurve of(const QList<DrawOutcome>& draws, const Stakes& stakes);
};
