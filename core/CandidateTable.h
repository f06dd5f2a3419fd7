#pragma once

#include "core/NumberSet.h"

#include <QString>
#include <QStringList>
#include <vector>

// The candidate table of the filter run: rows 0-9999 (one per number) and a flag row 10000,
// by any number of slots. Slot 0 holds the candidates; every other slot belongs to one
// condition group or condition line, and a cell "holds its number" exactly when the number
// passes there. Cells are bits; their text form (the number or the empty text) exists only at
// the interface. The flag row holds one mark per slot, set by the run, never by an operation.
class CandidateTable
{
public:
    static constexpr int kRows = NumberSet::kSize;
    static constexpr int kFlagRow = kRows;
    static constexpr int kDefaultSlots = 54;

    explicit CandidateTable(int slotCount = kDefaultSlots);

    // A table whose slot 0 holds all 10,000 numbers.
    static CandidateTable withAllNumbers(int slotCount = kDefaultSlots);

    int slotCount() const { return int(m_slots.size()); }
    bool hasSlot(int s) const { return s >= 0 && s < slotCount(); }
    void resize(int slotCount);

    const NumberSet& slot(int s) const { return m_slots[std::size_t(s)]; }
    NumberSet& slot(int s) { return m_slots[std::size_t(s)]; }
    const NumberSet& candidates() const { return m_slots[0]; }

    // Text view: the number's four digits when the cell holds it, else empty; row 10000 is
    // the slot's flag.
    QString cell(int row, int s) const;
    // A non-empty text puts the number into the cell; row 10000 sets the flag.
    void setCell(int row, int s, const QString& text);

    QString flag(int s) const { return m_flags.value(s); }
    void setFlag(int s, const QString& mark) { m_flags[s] = mark; }

    void fillFromCandidates(int s) { slot(s) = candidates(); }
    void fillAll(int s) { slot(s) = NumberSet::all(); }
    void clearSlot(int s) { slot(s).clear(); }

private:
    std::vector<NumberSet> m_slots;
    QStringList m_flags;
};

// The two marking styles of the filter operations. Only rows holding a number in the
// candidate set are judged; the numbers come from that set alone.
namespace Marking {
// tick: every judged row that passes gets its number.
inline void tick(NumberSet& target, const NumberSet& candidates, const NumberSet& passing)
{
    target |= candidates & passing;
}
// strike: every judged row that fails is emptied.
inline void strike(NumberSet& target, const NumberSet& candidates, const NumberSet& failing)
{
    target.subtract(candidates & failing);
}
} // namespace Marking

// The text of number r ("0000"-"9999"), shared and built once.
const QString& numberText(int r);
