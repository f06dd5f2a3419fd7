#pragma once

#include <QString>

// A tolerance range [low, high] as the run reads it from two range fields.
struct ToleranceRange
{
    int low = 0;
    int high = 0;

    // Fields that do not hold a whole number (empty, "1.5", "abc", out of int range) read as 0,
    // so a stray character in a range field never stops the run.
    static int wholeNumber(const QString& field);
    static ToleranceRange fromFields(const QString& low, const QString& high)
    {
        return {wholeNumber(low), wholeNumber(high)};
    }
};
