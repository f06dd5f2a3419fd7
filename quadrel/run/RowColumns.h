#pragma once

#include "core/BitCounter.h"
#include "core/CandidateTable.h"
#include "run/RangeField.h"

// The side table of a group evaluated row by row: slot 0 holds all 10,000 numbers (the source
// of numbers for operations that read and write one table), and every row of the group gets a
// column of its own. Any number of rows fits.
class RowColumns
{
public:
    RowColumns();

    // Drops the columns of the previous group.
    void reset();
    // A new column for the next row: filled for operations that strike the failures, empty for
    // operations that tick the passing numbers. Returns its slot index.
    int addColumn(bool filled);
    int columnCount() const { return m_table.slotCount() - 1; }

    CandidateTable& table() { return m_table; }
    const CandidateTable& table() const { return m_table; }

    // Numbers that pass every column.
    NumberSet passingAll() const;
    // Numbers whose count of failed columns lies within the range.
    NumberSet failuresWithin(ToleranceRange range) const;
    // Each number's count of failed columns.
    BitCounter failureCounts() const;

private:
    CandidateTable m_table;
};
