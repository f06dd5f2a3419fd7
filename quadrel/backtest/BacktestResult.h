#pragma once

#include "draws/PastDraw.h"
#include "run/CombinationRule.h"

#include <QList>
#include <QString>

// What a backtest reports: one row per tested draw, the totals, and the record of every
// active condition group on its own.

// The draw tested, the size of the scheme's result in the context before it, and whether the
// draw's four digits (front or back four as the scheme chooses) were in that result.
struct DrawOutcome
{
    PastDraw draw; // compact: a long backtest keeps one of these per tested draw
    int count = 0;
    bool hit = false;
    // Of a miss, bit g for the g-th record of BacktestResult::groups: the groups that removed
    // the winning number, and those whose switching off alone would have kept it.
    GroupMask removers = 0;
    GroupMask soleRemovers = 0;

    QString issue() const { return draw.issue(); }
    QString number() const { return draw.number(); } // the five drawn digits

    friend bool operator==(const DrawOutcome&, const DrawOutcome&) = default;
};

// How the winning number fared against one active group alone.
struct GroupRecord
{
    QString code;
    QString mainType;
    int passes = 0;        // draws whose winning number passed the group
    int currentMisses = 0; // failures since the last pass (遗漏)
    int longestMisses = 0; // longest run of failures
    int wrongKills = 0;    // 杀错次数: misses whose winning number this group removed
    int soleKills = 0;     // 独杀次数: misses that switching off this group alone would have hit

    friend bool operator==(const GroupRecord&, const GroupRecord&) = default;
};

// Betting the whole result every draw: stake per number and prize of a hit (the inputs of the
// investment plan tool, "单注金额" and "单倍奖金").
struct Stakes
{
    double stake = 2;
    double prize = 10000;
};

struct BacktestTotals
{
    int tested = 0;
    int hits = 0;
    double hitRate = 0;      // hits / tested, 0 without tested draws
    double averageCount = 0; // mean result size
    int longestMissRun = 0;
    int currentMissRun = 0; // misses since the last hit, up to the newest tested draw
    double cost = 0;        // sum of count × stake
    double winnings = 0;    // hits × prize
    double profit = 0;      // winnings − cost

    static BacktestTotals of(const QList<DrawOutcome>& draws, const Stakes& stakes);
};

struct BacktestResult
{
    QList<DrawOutcome> draws;  // in issue order
    QList<GroupRecord> groups; // the active groups in evaluation order
    BacktestTotals totals;
    bool cancelled = false; // then draws and groups are empty

    // The codes of the groups in a mask of a draw outcome, in evaluation order.
    QStringList codesOf(GroupMask groups) const;
};
