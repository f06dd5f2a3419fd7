/*
 * Keeps the slots as bit sets and turns them into text only in cell() and setCell(). Reads outside
 * the table give an empty text and writes there are ignored, whereas slot() checks no bounds.
 */
#include "core/CandidateTable.h"

#include <array>

const QString& numberText(int r)
{
    // r is used as an index unchecked, so it has to be 0 to 9999; 7 gives 0007.
    static const std::array<QString, NumberSet::kSize> texts = [] {
        std::array<QString, NumberSet::kSize> t;
        for (int i = 0; i < NumberSet::kSize; ++i)
            t[std::size_t(i)] = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        return t;
    }();
    return texts[std::size_t(r)];
}

CandidateTable::CandidateTable(int slotCount)
{
    resize(slotCount);
}

CandidateTable CandidateTable::withAllNumbers(int slotCount)
{
    CandidateTable t(slotCount);
    t.slot(0) = NumberSet::all();
    return t;
}

void CandidateTable::resize(int slotCount)
{
    // One slot has to remain, since candidates() reads slot 0 unchecked.
    slotCount = std::max(slotCount, 1);
    m_slots.resize(std::size_t(slotCount));
    while (m_flags.size() < slotCount)
        m_flags.append(QString());
    while (m_flags.size() > slotCount)
        m_flags.removeLast();
}

QString CandidateTable::cell(int row, int s) const
{
    if (s < 0 || s >= slotCount())
        return QString();
    if (row == kFlagRow)
        return m_flags.at(s);
    if (row < 0 || row >= kRows)
        return QString();
    return slot(s).test(row) ? numberText(row) : QString();
}

void CandidateTable::setCell(int row, int s, const QString& text)
{
    if (s < 0 || s >= slotCount())
        return;
    if (row == kFlagRow) {
        m_flags[s] = text;
        return;
    }
    if (row < 0 || row >= kRows)
        return;
    // Only emptiness counts: whatever the text says, the row's own number is set.
    slot(s).set(row, !text.isEmpty());
}
