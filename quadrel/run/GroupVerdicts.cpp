/*
 * Evaluates each group by itself and keeps its passing numbers, mark and row tally, where a run
 * would keep just the combined result. The constructor does all the work; the other methods read
 * the finished list. A group's position in that list is also its bit in the failure masks and in
 * the combination rule.
 */
#include "run/GroupVerdicts.h"

#include "core/NumClass_4.h"
#include "model/ConditionModel.h"
#include "run/RowColumns.h"
#include "run/RunContext.h"

using namespace Qt::StringLiterals;

QString GroupVerdict::modeText() const
{
    return mark == SlotMark::Tolerant ? u"计入总容错"_s : u"必过"_s;
}

GroupVerdicts::GroupVerdicts(const ConditionModel& model, const RunContext& context)
    : m_quick(QuickFilters::of(model)), m_quickRemoved(m_quick.removed())
{
    NumClass_4 library;
    CandidateTable table = CandidateTable::withAllNumbers();
    RowColumns rows;
    for (const GroupInfo& group : GroupTable::groups()) {
        // Each group on its own: slot 0 holds every number while it is evaluated.
        table.fillAll(0);
        GroupEvaluations::startSlot(group, table);
        const GroupEvaluation& evaluation = GroupEvaluations::of(group.id);
        std::optional<RowTally> tally;
        // Passing &tally makes keepWithin() hand over the failure counts; for a group without a
        // range of its own the tally stays empty.
        GroupRun run{model, context, library, table, rows, group.slot, &tally};
        const std::optional<GroupSummary> summary = evaluation.evaluate(run);
        if (!summary)
            continue;
        GroupVerdict verdict;
        verdict.group = &group;
        verdict.record = GroupEvaluations::summaryRecord(group, *summary, model);
        verdict.mark = GroupEvaluations::markOf(group, model);
        verdict.readsDraws = evaluation.draws == DrawUse::ReadsDraws;
        // Groups on the candidates leave their result in slot 0, which was refilled just before.
        verdict.passing = table.slot(verdict.mark == SlotMark::Candidates ? 0 : group.slot);
        verdict.tally = std::move(tally);
        m_groups.append(std::move(verdict));
    }
    // Built after the loop because bits follow list positions; groups on the candidates count as
    // strict here.
    m_rule = combinationRuleOf(m_groups, ToleranceRange::fromFields(model.fe_zRc[0], model.fe_zRc[1]));
}

std::vector<GroupMask> GroupVerdicts::failureMasks() const
{
    std::vector<GroupMask> masks(std::size_t(NumberSet::kSize), 0);
    for (qsizetype g = 0; g < m_groups.size(); ++g) {
        const GroupMask bit = groupBit(g);
        (~m_groups[g].passing).forEach([&](int r) { masks[std::size_t(r)] |= bit; });
    }
    return masks;
}

qsizetype GroupVerdicts::indexOf(GroupId id) const
{
    for (qsizetype g = 0; g < m_groups.size(); ++g) {
        if (m_groups[g].group->id == id)
            return g;
    }
    return -1;
}
