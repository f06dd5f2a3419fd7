#pragma once

#include "core/BitCounter.h"
#include "core/CandidateTable.h"
#include "core/NumClass_4.h"
#include "model/ConditionModel.h"
#include "run/RangeField.h"
#include "run/RowColumns.h"
#include "run/RunContext.h"

#include <QString>
#include <optional>

// How the numbers fared against the rows of a group evaluated under its own tolerance: the
// number of rows, the group's range and each number's count of failed rows. Kept only when a
// caller asks for it (the diagnosis explains a number's fate row by row).
struct RowTally
{
    int rows = 0;
    ToleranceRange range;
    BitCounter failures;
};

// What one group's evaluation works with: the conditions, the draws, the library, the
// candidate table with the group's slot, and the side table for row-by-row evaluation.
struct GroupRun
{
    const ConditionModel& model;
    const RunContext& context;
    const NumClass_4& library;
    CandidateTable& haoma;
    RowColumns& rows;
    int slot = 0;
    std::optional<RowTally>* tally = nullptr; // set: receives the rows' failure counts under a range

    NumberSet& slotSet() { return haoma.slot(slot); }
};

// The summary texts an active group reports; an empty main type stands for the group
// table's main type.
struct GroupSummary
{
    QString maintype;
    QString subtype;
    QString zhibiao;
    QString caozuo;
};

// Evaluates one group into its slot; nothing (and no change) when the group is inactive.
using GroupEvaluator = std::optional<GroupSummary> (*)(GroupRun& run);

// The library's mode argument: -1 kill (杀, 删除), 0 keep (定, 保留).
constexpr int modeFlag(bool kill)
{
    return kill ? -1 : 0;
}

// Row-by-row evaluation shared by the list groups.
namespace RowEvaluation {
// Keeps in the slot the numbers whose count of failed side columns lies within the range.
inline void keepWithin(GroupRun& run, ToleranceRange range)
{
    BitCounter failures = run.rows.failureCounts();
    run.slotSet() &= failures.inRange(range.low, range.high);
    if (run.tally)
        *run.tally = RowTally{run.rows.columnCount(), range, std::move(failures)};
}

// Applies n rows whose operation strikes failures. With a range, every row goes into a filled
// side column and the slot keeps the numbers whose failed rows lie within the range;
// without, every row strikes the group's slot directly.
template <typename Direct, typename IntoColumn>
void strikeRows(GroupRun& run, int n, std::optional<ToleranceRange> range, Direct direct,
                IntoColumn intoColumn)
{
    if (!range) {
        for (int r = 0; r < n; ++r)
            direct(r);
        return;
    }
    run.rows.reset();
    for (int r = 0; r < n; ++r)
        intoColumn(r, run.rows.table(), run.rows.addColumn(true));
    keepWithin(run, *range);
}

// Applies n rows whose operation ticks the passing numbers, each into an empty side column.
// Without a range a number must pass every row; with one, its failed rows must lie within it.
template <typename IntoColumn>
void tickRows(GroupRun& run, int n, std::optional<ToleranceRange> range, IntoColumn intoColumn)
{
    run.rows.reset();
    for (int r = 0; r < n; ++r)
        intoColumn(r, run.rows.table(), run.rows.addColumn(false));
    if (range)
        keepWithin(run, *range);
    else
        run.slotSet() &= run.rows.passingAll();
}

// The group's range when its tolerance box is checked.
inline std::optional<ToleranceRange> rangeIf(bool checked, const QString& low, const QString& high)
{
    if (!checked)
        return std::nullopt;
    return ToleranceRange::fromFields(low, high);
}

// Position-pair and position-triple groups: intersection mode reads the range fields, union
// mode allows 0 … n - 1 failures (a number must pass at least one row).
inline std::optional<ToleranceRange> rangeWithMode(bool checked, bool intersection, const QString& low,
                                                   const QString& high, int n)
{
    if (!checked)
        return std::nullopt;
    return intersection ? ToleranceRange::fromFields(low, high) : ToleranceRange{0, n - 1};
}
} // namespace RowEvaluation

// Summary helpers: each text followed by ";" (or another separator).
QString joinedEach(const QStringList& texts, QChar separator = u';');
// Column c of every row, each followed by ";".
QString columnEach(const ConditionRows& rows, int column);
