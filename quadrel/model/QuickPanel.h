#pragma once

#include <QString>

struct ConditionModel;

// The two class sets of the quick panel as the run reads them: the codes of the ticked
// boxes, same-digit classes (豹子 4, 同三 3, 同二 2, 散号 1) and consecutive classes
// (不连 0, 二连 2, 三连 3, 四连 4).
namespace QuickPanel {
QString sameDigitClasses(const ConditionModel& model);
QString consecutiveClasses(const ConditionModel& model);
} // namespace QuickPanel
