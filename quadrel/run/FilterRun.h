#pragma once

#include "core/CandidateTable.h"
#include "core/NumClass_4.h"
#include "run/RowColumns.h"
#include "run/RunContext.h"
#include "run/RunOutcome.h"

struct ConditionModel;

// The filter run ("计算"): evaluates every active condition group into its slot of the
// candidate table, combines the slots with the overall tolerance and the quick filters, and
// writes the result into the history. The table, and whether the last run applied a group on
// the candidates (1-29, 1-30, 1-38), live as long as the object, as they live with the window.
class FilterRun
{
public:
    FilterRun();

    RunOutcome run(const ConditionModel& model, const RunContext& context);

    // The table as the last run left it (slots and their marks).
    const CandidateTable& haoma() const { return m_haoma; }

private:
    void prepare();

    NumClass_4 m_library;
    CandidateTable m_haoma;
    RowColumns m_rows;
    bool m_candidatesTouched = false; // the last run applied 1-29, 1-30 or 1-38: refill slot 0
};
