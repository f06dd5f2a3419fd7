#pragma once

#include <QStringList>

struct ConditionModel;

// The fields a run reads that it would not understand: range fields (the overall range and the
// range of every group whose own tolerance is on) that hold no whole number or whose low value
// lies above the high one, and 和值 fields that hold something other than sums. Each problem is
// one line naming the field by its caption; an empty list means the run reads every field as
// it stands. The window refuses "计算" with these lines; the command-line runner reports them.
namespace InputCheck {

QStringList problems(const ConditionModel& model);

} // namespace InputCheck
