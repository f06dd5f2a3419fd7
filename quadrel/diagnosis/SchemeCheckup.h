#pragma once

#include "backtest/BacktestResult.h"
#include "draws/PastDraw.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

struct ConditionModel;
struct RunContext;

// What switching off one active group would change: the result now (注数) and over the tested
// draws (hits, hit rate, profit), each beside the scheme as set.
struct CheckupGroupRow
{
    QString code;
    QString name;         // main type as in the summary list
    QString mode;         // "必过" or "计入总容错"
    int countOff = 0;     // 关闭后注数
    int addedNumbers = 0; // 增加注数: countOff − the result size as set
    int hitsOff = 0;      // 关闭后命中
    int hitChange = 0;    // 命中变化
    double hitRateOff = 0;
    double hitRateChange = 0;
    double profitOff = 0;
    double profitChange = 0;
    int wrongKills = 0; // 杀错次数
    int soleKills = 0;  // 独杀次数

    // One text per column of CheckupReport::groupColumnTitles().
    QStringList cells() const;
};

// The scheme with the overall range's upper bound k (lower bound as set).
struct CheckupToleranceRow
{
    int upper = 0;
    int count = 0; // 注数 now
    int hits = 0;  // over the tested draws
    double hitRate = 0;
    double profit = 0;

    // One text per column of CheckupReport::toleranceColumnTitles().
    QStringList cells() const;
};

struct CheckupReport
{
    int count = 0;            // the result size as set
    QList<DrawOutcome> draws; // the scheme as set, per tested draw, as the backtest gives them
    BacktestTotals totals;    // of those draws
    Stakes stakes;
    QList<CheckupGroupRow> groups;        // the active groups in evaluation order
    QList<CheckupToleranceRow> tolerance; // k = 0 … counted groups
    bool cancelled = false;               // then the lists are empty

    // 代码, 条件, 关闭后注数, 关闭后命中, 方式, 增加注数, 命中变化, 关闭后命中率, 命中率变化, 关闭后盈亏,
    // 盈亏变化, 杀错次数, 独杀次数
    static QStringList groupColumnTitles();
    // 总容错上限, 注数, 命中, 命中率, 盈亏 (the runner prints the first three)
    static QStringList toleranceColumnTitles();
};

// 方案体检: every figure equals a full run (注数, in the run context) or a backtest (hits, profit,
// over the tested draws) of the scheme with that one change, computed from each number's
// failed groups: once for the groups that do not read the draws, once per tested draw for those
// that do. The draws are shared among the thread pool's threads; widget-free, run it off the
// UI thread.
namespace SchemeCheckup {
struct Settings
{
    int last = 0; // the last N testable draws; 0: all
    Stakes stakes;
    int threads = 0; // 0: one per core
};

// Called after each batch of draws, from a pool thread (calls do not overlap).
using Progress = std::function<void(int done, int total)>;

// runContext: the draw context of the 注数 figures (the window's draws, the runner's single run);
// draws: the history, ordered by issue, of which the first ten only serve as context.
CheckupReport run(const ConditionModel& model, const RunContext& runContext, const QList<PastDraw>& draws,
                  const Settings& settings, const Progress& progress = {},
                  const std::atomic_bool* cancel = nullptr);
} // namespace SchemeCheckup
