#pragma once

#include "diagnosis/SchemeCheckup.h"
#include "draws/DrawStream.h"

class QTextStream;
struct ConditionModel;
struct RunContext;

// The runner's diagnosis forms:
//   `quadrel-filter --explain NNNN SCHEME.json`: "NNNN<TAB>1" (in the result) or "NNNN<TAB>0",
//   then the reasons as a tab-separated table;
//   `quadrel-filter --diagnose DRAWS.txt [--last N] SCHEME.json`: the check-up's group table, a
//   blank line and its overall-tolerance table on standard output, the totals on standard error.
namespace DiagnosisCommand {
// Writes the trace of a number (0 … 9999); returns the exit code (0).
int explain(const ConditionModel& model, const RunContext& context, int number, QTextStream& out);

// Writes the check-up over the draws; returns the exit code (0).
int diagnose(const ConditionModel& model, const RunContext& context, const PastDrawList& draws, int last,
             QTextStream& out, QTextStream& err);

// The check-up's two tables, tab-separated, as standard output gets them.
void writeCheckup(const CheckupReport& report, QTextStream& out);
} // namespace DiagnosisCommand
