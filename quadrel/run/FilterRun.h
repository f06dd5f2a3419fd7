#pragma once

#include "CandidateTable.h"
#include "NumClass_4.h"
#include "run/RowColumns.h"
#include "run/RunContext.h"
#include "run/RunOutcome.h"

struct ConditionModel;

// The filter run ("计算"): evaluates every active condition group into its slot of the
// candidate table, combines the slots with the overall tolerance and the quick filters, and
// writes the result into the history. The table and the previous-run flags of the groups on
// the candidates (1-29, 1-30, 1-38) live as long as the object, as they live with the window.
class FilterRun
{
public:
    FilterRun();

    RunOutcome run(const ConditionModel& model, const RunContext& context);

    // The table as the last run left it (slots and their marks).
    const CandidateTable& haoma() const { return m_haoma; }

private:
    void prepare();
    bool candidatesTouched() const { return m_appliedKeep || m_appliedKill || m_appliedHistory; }

    NumClass_4 m_library;
    CandidateTable m_haoma;
    RowColumns m_rows;
    bool m_appliedKeep = false;    // 1-30
    bool m_appliedKill = false;    // 1-29
    bool m_appliedHistory = false; // 1-38
};
