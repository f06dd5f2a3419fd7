#pragma once

#include "run/RangeFieldText.h"

#include <QString>

// A tolerance range [low, high] as the run reads it from two range fields.
struct ToleranceRange
{
    int low = 0;
    int high = 0;

    // The window checks the fields before it runs (InputCheck); the command-line runner reports
    // what it does not understand and, as it always has, takes such a field as 0, so a stray
    // character in a range field never stops a run.
    static int wholeNumber(const QString& field) { return RangeFieldText::value(field).value_or(0); }
    static ToleranceRange fromFields(const QString& low, const QString& high)
    {
        return {wholeNumber(low), wholeNumber(high)};
    }
};
