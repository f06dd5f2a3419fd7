#pragma once

#include "model/SummaryRecord.h"
#include "run/CombinationRule.h"
#include "run/FinalCombination.h"
#include "run/GroupEvaluation.h"
#include "run/GroupRun.h"

#include <QList>
#include <optional>
#include <vector>

struct ConditionModel;
struct RunContext;

// One active group of a run evaluated on its own: the numbers passing it and, under its own
// tolerance, how many of its rows each number failed.
struct GroupVerdict
{
    const GroupInfo* group = nullptr;
    SummaryRecord record; // as the summary list shows it
    SlotMark mark = SlotMark::Strict;
    bool readsDraws = false;
    NumberSet passing;
    std::optional<RowTally> tally; // groups under their own tolerance

    // "计入总容错" for the groups whose failures count against the overall range, else "必过".
    QString modeText() const;
};

// Every active group of a scheme in one draw context, each on its own, with the rule that
// combines them: what a run computes, kept apart per group so that a number's fate can be
// explained and changed one group at a time.
class GroupVerdicts
{
public:
    GroupVerdicts(const ConditionModel& model, const RunContext& context);

    const QList<GroupVerdict>& groups() const { return m_groups; }
    const CombinationRule& rule() const { return m_rule; }
    const QuickFilters& quick() const { return m_quick; }
    const NumberSet& quickRemoved() const { return m_quickRemoved; }

    // Per number the groups it failed (10,000 masks).
    std::vector<GroupMask> failureMasks() const;
    // The index of a group among the active ones; -1 when it is not active.
    qsizetype indexOf(GroupId id) const;

private:
    QList<GroupVerdict> m_groups;
    CombinationRule m_rule;
    QuickFilters m_quick;
    NumberSet m_quickRemoved;
};

// The rule of a list of active groups with these marks and the overall range.
template <typename Groups> CombinationRule combinationRuleOf(const Groups& groups, ToleranceRange overall)
{
    CombinationRule rule;
    rule.overall = overall;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (groups[g].mark == SlotMark::Tolerant)
            rule.counted |= groupBit(g);
        else
            rule.strict |= groupBit(g);
    }
    return rule;
}
