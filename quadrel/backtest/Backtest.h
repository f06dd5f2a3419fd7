#pragma once

#include "backtest/BacktestPlan.h"
#include "backtest/BacktestResult.h"
#include "draws/DrawRecord.h"
#include "draws/PastDraw.h"

#include <QList>
#include <atomic>
#include <functional>

struct ConditionModel;

// Runs a scheme once per past draw with the draw context as it stood before that draw (the
// ten draws before it), and checks whether the draw's four digits survive. Widget-free; the
// work is shared among the processor's cores. The tool window runs it off its UI thread.
class Backtest
{
public:
    struct Settings
    {
        int last = 0; // test only the last N testable draws; 0: all
        Stakes stakes;
        int threads = 0; // 0: one per core
    };

    // Called after each batch of draws, from whichever thread finished it (calls do not
    // overlap): draws done so far and draws to test.
    using Progress = std::function<void(int done, int total)>;

    Backtest(const ConditionModel& model, const QString& dataDir) : m_plan(model, dataDir) {}

    // draws: ordered by issue. The first ten only serve as context; every later one is tested
    // (the last `settings.last` of them when set). Stops early with `cancelled` when *cancel
    // turns true.
    BacktestResult run(const QList<PastDraw>& draws, const Settings& settings, const Progress& progress = {},
                       const std::atomic_bool* cancel = nullptr) const;
    // The same of checked draws (issue in the stored form, five digits), as the store loads them.
    BacktestResult run(const QList<DrawRecord>& draws, const Settings& settings,
                       const Progress& progress = {}, const std::atomic_bool* cancel = nullptr) const;

    // The index of the first tested draw.
    static qsizetype firstTested(qsizetype drawCount, int last);

private:
    BacktestPlan m_plan;
};
