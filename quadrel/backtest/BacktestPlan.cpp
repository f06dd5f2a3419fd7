/*
 * Splits a scheme's groups into those whose passing numbers are fixed and those that change with
 * the draws. The constructor folds the fixed ones into m_base and m_failures; evaluate() then
 * starts from these and works in only the changing groups for one draw. Nothing in the plan
 * changes after construction, so threads can share it, while scratch stays in the Worker and
 * results go to the DrawResult.
 */
#include "backtest/BacktestPlan.h"

#include "run/FinalCombination.h"
#include "run/GroupVerdicts.h"

BacktestPlan::BacktestPlan(const ConditionModel& model, const QString& dataDir)
    : m_model(model), m_dataDir(dataDir),
      m_overall(ToleranceRange::fromFields(model.fe_zRc[0], model.fe_zRc[1]))
{
    m_model.draws.reset();
    // Groups that read the draws are evaluated here too, to learn whether they are active.
    const GroupVerdicts verdicts(m_model,
                                 RunContext::make(DrawHistory{}, m_model.P4L4, m_dataDir, QString()));
    NumberSet candidates = NumberSet::all();
    NumberSet strict = NumberSet::all();
    for (const GroupVerdict& verdict : verdicts.groups()) {
        ActiveGroup active;
        active.group = verdict.group;
        active.mainType = verdict.record.maintype;
        active.mark = verdict.mark;
        active.readsDraws = verdict.readsDraws;
        if (active.readsDraws) {
            // Taken before the append below, so the size is the index this group is about to get.
            m_dynamic.append(m_groups.size());
        } else {
            active.passing = verdict.passing;
            switch (active.mark) {
            case SlotMark::Candidates:
                candidates &= active.passing;
                break;
            case SlotMark::Strict:
                strict &= active.passing;
                break;
            case SlotMark::Tolerant:
                // A tolerant slot removes nothing by itself: each number it rejects gets one more
                // failure. With an overall range of 0 to 1, a number rejected by two tolerant
                // slots drops out, while one rejected by a single slot stays.
                m_failures.add(~active.passing);
                break;
            }
        }
        m_groups.append(active);
    }
    m_quickRemoved = verdicts.quickRemoved();
    m_base = candidates & strict;
    m_base.subtract(m_quickRemoved);
}

void BacktestPlan::evaluate(const DrawHistory& draws, int winner, Worker& worker, DrawResult& out) const
{
    // resize() keeps old values when out is reused, so each entry must be written: fixed groups
    // here, the others in the loop over m_dynamic.
    out.groupPassed.resize(std::size_t(m_groups.size()));
    const auto passed = [winner](const NumberSet& set) { return char(winner >= 0 && set.test(winner)); };
    for (qsizetype g = 0; g < m_groups.size(); ++g) {
        if (!m_groups[g].readsDraws)
            out.groupPassed[std::size_t(g)] = passed(m_groups[g].passing);
    }
    out.survivors = m_base;
    if (m_dynamic.isEmpty()) {
        out.survivors &= m_failures.inRange(m_overall.low, m_overall.high);
        return;
    }

    const RunContext context = RunContext::make(draws, m_model.P4L4, m_dataDir, QString());
    // Start from the fixed counts for each draw, or failures of the previous draw would carry
    // over.
    worker.failures = m_failures;
    out.drawPassing.resize(std::size_t(m_dynamic.size()));
    for (qsizetype d = 0; d < m_dynamic.size(); ++d) {
        const qsizetype g = m_dynamic[d];
        const ActiveGroup& active = m_groups[g];
        worker.table.fillAll(0);
        GroupEvaluations::startSlot(*active.group, worker.table);
        GroupRun run{m_model, context, worker.library, worker.table, worker.rows, active.group->slot};
        if (!GroupEvaluations::of(active.group->id).evaluate(run)) {
            // Not active with these draws: it takes no part, as in a full run.
            out.groupPassed[std::size_t(g)] = 1;
            out.drawPassing[std::size_t(d)] = NumberSet::all();
            continue;
        }
        // A candidates group is read from slot 0, the others from their own slot.
        const NumberSet& passing = out.drawPassing[std::size_t(d)] =
            worker.table.slot(active.mark == SlotMark::Candidates ? 0 : active.group->slot);
        out.groupPassed[std::size_t(g)] = passed(passing);
        if (active.mark == SlotMark::Tolerant)
            worker.failures.add(~passing);
        else
            out.survivors &= passing;
    }
    out.survivors &= worker.failures.inRange(m_overall.low, m_overall.high);
}
