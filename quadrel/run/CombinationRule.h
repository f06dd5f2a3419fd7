#pragma once

#include "core/NumberSet.h"
#include "model/GroupTable.h"
#include "run/RangeField.h"

#include <QList>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

// A set of active groups: bit i stands for the i-th active group in evaluation order.
using GroupMask = std::uint64_t;
static_assert(kGroupCount <= 64, "a group mask must hold every group");

constexpr GroupMask groupBit(qsizetype index)
{
    return GroupMask(1) << index;
}

// Calls f(index) for every group in the mask, lowest first.
template <typename F> void forEachGroup(GroupMask mask, F&& f)
{
    while (mask) {
        f(std::countr_zero(mask));
        mask &= mask - 1;
    }
}

// What the final combination makes of one number, given the groups it failed.
struct NumberFate
{
    bool kept = false;
    GroupMask removers = 0;     // groups that removed it (none when kept)
    GroupMask soleRemovers = 0; // groups whose switching off alone would have kept it
};

// The final combination stated per number: a number stays when the quick filters leave it, it
// fails no strict group (groups on the candidates count as strict) and its count of failed
// counted groups lies in the overall range. Switching a group off drops its failures; the
// ranges stay as set. The run itself combines whole sets (combineSlots); this is the same rule
// for what-if questions, which then cost a pass over the numbers instead of a run.
struct CombinationRule
{
    GroupMask strict = 0;
    GroupMask counted = 0;
    ToleranceRange overall;

    bool keeps(GroupMask failed, GroupMask off = 0) const
    {
        return keepsWithUpper(failed, overall.high, off);
    }
    // With the overall range's upper bound replaced by `upper`.
    bool keepsWithUpper(GroupMask failed, int upper, GroupMask off = 0) const
    {
        failed &= ~off;
        if (failed & strict)
            return false;
        const int n = std::popcount(failed & counted);
        return n >= overall.low && n <= upper;
    }
    int countedFailures(GroupMask failed) const { return std::popcount(failed & counted); }

    // Removers of a number not kept: the strict groups it failed, and the counted groups it
    // failed when their count lies above the range (below it, no failed group is to blame).
    // A number the quick filters removed is kept by switching off no group.
    NumberFate fateOf(GroupMask failed, bool quickRemoved) const;
};

// Result sizes after one change each, from every number's failed groups.
struct WhatIfCounts
{
    int count = 0;                 // as set
    std::vector<int> withoutGroup; // per active group: that group switched off
    std::vector<int> withUpper;    // per upper bound k = 0 … counted groups, lower bound as set
};

// One pass over the numbers: failed[r] the groups number r failed, eligible the numbers the
// quick filters leave.
WhatIfCounts countWhatIfs(std::span<const GroupMask> failed, const NumberSet& eligible,
                          const CombinationRule& rule, int groupCount);
