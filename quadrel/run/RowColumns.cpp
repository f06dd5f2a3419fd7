/*
 * Keeps one column per row behind the full slot 0 and combines them by intersection or by counting
 * failures. Loops therefore start at 1.
 */
#include "run/RowColumns.h"

RowColumns::RowColumns() : m_table(CandidateTable::withAllNumbers(1)) {}

void RowColumns::reset()
{
    m_table.resize(1);
}

int RowColumns::addColumn(bool filled)
{
    // Slots count from 0, so the old slot count is the new index.
    const int column = m_table.slotCount();
    m_table.resize(column + 1);
    if (filled)
        m_table.fillAll(column);
    else
        m_table.clearSlot(column);
    return column;
}

NumberSet RowColumns::passingAll() const
{
    NumberSet passing = NumberSet::all();
    for (int c = 1; c <= columnCount(); ++c)
        passing &= m_table.slot(c);
    return passing;
}

NumberSet RowColumns::failuresWithin(ToleranceRange range) const
{
    return failureCounts().inRange(range.low, range.high);
}

BitCounter RowColumns::failureCounts() const
{
    BitCounter failures;
    // A number absent from a column failed it, hence the complement.
    for (int c = 1; c <= columnCount(); ++c)
        failures.add(~m_table.slot(c));
    return failures;
}
