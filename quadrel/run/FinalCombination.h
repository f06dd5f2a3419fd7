#pragma once

#include "core/CandidateTable.h"
#include "run/RangeField.h"

#include <QString>

struct ConditionModel;

// The last step of the run: strict slots, the overall tolerance over the "R" slots and the
// quick filters, combined on whole number sets.
struct QuickFilters
{
    QString killDigits;         // "通杀码：" (ignored unless it holds digits only)
    QString consecutiveClasses; // consecutive counts to remove (0, 2, 3, 4)
    QString sameDigitClasses;   // same-digit counts to remove (1-4)

    // The quick filters the model's quick panel sets.
    static QuickFilters of(const ConditionModel& model);

    // Numbers that the quick filters remove.
    NumberSet removed() const;
};

struct Combination
{
    NumberSet survivors;
    int rGroups = 0;
};

// Keeps a candidate when it passes every slot marked "N", fails a number of slots marked "R"
// within the overall range, and is not removed by the quick filters.
Combination combineSlots(const CandidateTable& haoma, ToleranceRange overall, const QuickFilters& quick);

// The result text: numbers ascending, one space between them, none at the end.
QString resultText(const NumberSet& numbers);
