#pragma once

#include "model/GroupTable.h"
#include "model/SummaryRecord.h"
#include "run/GroupRun.h"

#include <span>

struct ConditionModel;

// Whether a group's evaluation reads the draws of the run context (the newest draw, the
// indicators derived from the last draws). A backtest evaluates the others once for all draws.
enum class DrawUse
{
    None,
    ReadsDraws
};

// The run's partner of a group table row: the evaluator of that group.
struct GroupEvaluation
{
    GroupId id;
    GroupEvaluator evaluate;
    DrawUse draws;
};

// How an active group's slot enters the final combination.
enum class SlotMark
{
    Strict,    // "N": a number must pass the slot
    Tolerant,  // "R": the slot's failures count against the overall range
    Candidates // the group acts on slot 0 and has no mark
};

namespace GroupEvaluations {
// The evaluation of every group; the table is checked at compile time to hold each id once.
const GroupEvaluation& of(GroupId id);

// True when the table holds every group id exactly once.
constexpr bool coversEachGroupOnce(std::span<const GroupEvaluation> table)
{
    if (table.size() != std::size_t(kGroupCount))
        return false;
    for (int id = 0; id < kGroupCount; ++id) {
        int seen = 0;
        for (const GroupEvaluation& entry : table)
            seen += entry.id == GroupId(id) ? 1 : 0;
        if (seen != 1)
            return false;
    }
    return true;
}

// The check mark of an active group's summary record: its tolerance switch, always for 1-31
// (whose slot is nonetheless strict), never for the groups on the candidates.
bool summaryChecked(const GroupInfo& group, const ConditionModel& model);
// The summary record of an active group; an empty main type in the summary stands for the
// table's.
SummaryRecord summaryRecord(const GroupInfo& group, const GroupSummary& summary, const ConditionModel& model);
SlotMark markOf(const GroupInfo& group, const ConditionModel& model);
// Puts the group's slot into its start state (nothing for the groups on the candidates).
void startSlot(const GroupInfo& group, CandidateTable& table);
} // namespace GroupEvaluations
