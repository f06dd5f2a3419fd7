#pragma once

#include "diagnosis/NumberTrace.h"
#include "run/CombinationRule.h"
#include "run/GroupVerdicts.h"

#include <vector>

struct ConditionModel;
struct RunContext;

// A run kept apart per group: for every number the groups it failed, so that the trace of a
// number and the result size with one group switched off (or another overall upper bound) are
// look-ups and one pass over 10,000 masks, not new runs. Building it costs about a run; build
// it off the UI thread. Immutable afterwards, so any thread may read it.
class SchemeDiagnosis
{
public:
    SchemeDiagnosis(const ConditionModel& model, const RunContext& context);

    const GroupVerdicts& verdicts() const { return m_verdicts; }
    const QList<GroupVerdict>& groups() const { return m_verdicts.groups(); }
    const CombinationRule& rule() const { return m_verdicts.rule(); }

    GroupMask failedGroups(int number) const { return m_failed[std::size_t(number)]; }
    bool inResult(int number) const;
    int count() const { return m_whatIf.count; }
    // The result size with each active group switched off, and with each overall upper bound.
    const WhatIfCounts& whatIf() const { return m_whatIf; }

    // number: 0 … 9999.
    NumberTrace trace(int number) const;

    // A four-digit number text, blanks around it allowed; -1 for anything else.
    static int parseNumber(const QString& text);

private:
    QList<TraceReason> quickReasons(int number) const;

    GroupVerdicts m_verdicts;
    std::vector<GroupMask> m_failed;
    WhatIfCounts m_whatIf;
};
