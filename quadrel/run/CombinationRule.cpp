/*
 * Explains why a single number was removed, and predicts result sizes if one group were switched
 * off or the upper bound moved. Both functions work on masks of failed groups, so no group is
 * evaluated again.
 */
#include "run/CombinationRule.h"

#include "core/NumberSet.h"

NumberFate CombinationRule::fateOf(GroupMask failed, bool quickRemoved) const
{
    NumberFate fate;
    fate.kept = !quickRemoved && keeps(failed);
    if (fate.kept)
        return fate;
    const GroupMask strictFailed = failed & strict;
    const GroupMask countedFailed = failed & counted;
    fate.removers = strictFailed;
    // Counted groups are blamed only above the range; with a range of 0 to 1, two failures blame
    // both.
    if (std::popcount(countedFailed) > overall.high)
        fate.removers |= countedFailed;
    if (quickRemoved)
        return fate;
    // Switching off one group helps only when at most one strict group failed: that one, or,
    // with none, any counted group failed (all of them alike).
    if (std::popcount(strictFailed) == 1) {
        if (keeps(failed, strictFailed))
            fate.soleRemovers = strictFailed;
    } else if (strictFailed == 0 && countedFailed != 0) {
        // x & (~x + 1) isolates the lowest set bit, so 0110 gives 0010. Testing one group is
        // enough, since dropping any one lowers the count by one.
        if (keeps(failed, countedFailed & (~countedFailed + 1)))
            fate.soleRemovers = countedFailed;
    }
    return fate;
}

// `failed` needs an entry for each of the NumberSet::kSize numbers, and groupCount must exceed the
// highest group bit set.
WhatIfCounts countWhatIfs(std::span<const GroupMask> failed, const NumberSet& eligible,
                          const CombinationRule& rule, int groupCount)
{
    const int countedGroups = std::popcount(rule.counted);
    const auto inRange = [&rule](int n) { return n >= rule.overall.low && n <= rule.overall.high; };
    WhatIfCounts out;
    out.withoutGroup.assign(std::size_t(groupCount), 0);
    std::vector<int> histogram(std::size_t(countedGroups) + 1, 0); // numbers by counted failures
    std::vector<int> helpedBy(std::size_t(groupCount), 0);         // change from switching off each group
    for (int r = 0; r < NumberSet::kSize; ++r) {
        if (!eligible.test(r))
            continue;
        const GroupMask mask = failed[std::size_t(r)];
        const GroupMask strictFailed = mask & rule.strict;
        const GroupMask countedFailed = mask & rule.counted;
        const int n = std::popcount(countedFailed);
        if (strictFailed != 0) {
            if (std::popcount(strictFailed) == 1 && inRange(n))
                ++helpedBy[std::size_t(std::countr_zero(strictFailed))];
            // No upper bound can rescue a number with a strict failure, so it stays out of the
            // histogram.
            continue;
        }
        ++histogram[std::size_t(n)];
        const bool now = inRange(n);
        out.count += now ? 1 : 0;
        // With a range of 1 to 2, a number with 3 failures enters when one of its groups goes (+1
        // for each), and one with a single failure drops out (−1).
        if (n > 0 && inRange(n - 1) != now) {
            const int change = now ? -1 : 1;
            forEachGroup(countedFailed, [&](int g) { helpedBy[std::size_t(g)] += change; });
        }
    }
    for (int g = 0; g < groupCount; ++g)
        out.withoutGroup[std::size_t(g)] = out.count + helpedBy[std::size_t(g)];
    out.withUpper.assign(std::size_t(countedGroups) + 1, 0);
    int running = 0;
    // Running total from the lower bound up: with low 1 and a histogram of 5, 3, 2 the sizes are
    // 0, 3, 5.
    for (int k = 0; k <= countedGroups; ++k) {
        if (k >= rule.overall.low)
            running += histogram[std::size_t(k)];
        out.withUpper[std::size_t(k)] = running;
    }
    return out;
}
