/*
 * Evaluates the condition groups in table order, combines their slots into the surviving numbers
 * and saves the result text to the history. The candidate table outlives a run, so each run first
 * resets the slots and marks. One flag carries over from the previous run and tells whether slot 0
 * has to be refilled.
 */
#include "run/FilterRun.h"

#include "model/ConditionModel.h"
#include "model/GroupTable.h"
#include "run/FinalCombination.h"
#include "run/GroupEvaluation.h"
#include "run/HistoryFile.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

FilterRun::FilterRun() : m_haoma(CandidateTable::withAllNumbers()) {}

void FilterRun::prepare()
{
    if (m_candidatesTouched)
        m_haoma.fillAll(0);
    for (int s = 1; s < m_haoma.slotCount(); ++s) {
        m_haoma.clearSlot(s);
        // A group that turns out inactive keeps this empty mark, and combineSlots() then skips its
        // slot; a leftover "N" would filter by the wrong set.
        m_haoma.setFlag(s, QString());
    }
    for (const GroupInfo& group : GroupTable::groups())
        GroupEvaluations::startSlot(group, m_haoma);
}

RunOutcome FilterRun::run(const ConditionModel& model, const RunContext& context)
{
    QElapsedTimer timer;
    timer.start();
    prepare();

    RunOutcome outcome;
    // Cleared only after prepare(), which still needs the previous run's value.
    m_candidatesTouched = false;
    for (const GroupInfo& group : GroupTable::groups()) {
        GroupRun groupRun{model, context, m_library, m_haoma, m_rows, group.slot};
        const std::optional<GroupSummary> summary = GroupEvaluations::of(group.id).evaluate(groupRun);
        if (!summary)
            continue;
        const SlotMark mark = GroupEvaluations::markOf(group, model);
        if (mark == SlotMark::Candidates)
            m_candidatesTouched = true;
        else
            m_haoma.setFlag(group.slot, mark == SlotMark::Tolerant ? u"R"_s : u"N"_s);
        outcome.summary.append(GroupEvaluations::summaryRecord(group, *summary, model));
    }

    const Combination combination = combineSlots(
        m_haoma, ToleranceRange::fromFields(model.fe_zRc[0], model.fe_zRc[1]), QuickFilters::of(model));
    outcome.result = resultText(combination.survivors);
    outcome.count = combination.survivors.count();
    outcome.rGroups = combination.rGroups;
    // The time covers evaluation, combination and result text, but not the history file.
    outcome.elapsedSeconds = double(timer.nsecsElapsed()) / 1e9;
    if (context.showtime)
        outcome.timingText = u"计算时间："_s + QString::number(outcome.elapsedSeconds, 'f', 3) + u"秒"_s;

    outcome.finishedAt = QDateTime::currentDateTime();
    outcome.stamp = HistoryFile::stamp(outcome.finishedAt);
    // Without a program folder no history is written and the run still returns its result.
    if (!context.programDir.isEmpty()) {
        outcome.historyFile = HistoryFile::path(context.programDir, outcome.stamp);
        outcome.historyWritten = HistoryFile::write(context.programDir, outcome.stamp, outcome.result);
    }
    return outcome;
}
