#pragma once

#include "core/NumberSet.h"

#include <QString>
#include <array>
#include <cstdint>

// The file tool's rule: how many of the listed files hold each number, and the numbers kept
// by a tolerance range (a number may be missing from between `min` and `max` of the files).
class OccurrenceCounter
{
public:
    OccurrenceCounter() { m_counts.fill(0); }

    void add(const NumberSet& set);
    int files() const { return m_files; }
    int count(int number) const { return m_counts[std::size_t(number)]; }

    // Numbers held by between files - max and files - min of the files; a range given the
    // wrong way round is read swapped.
    NumberSet select(int min, int max) const;
    // Every number held by at least one file.
    NumberSet unionOfAll() const;

private:
    std::array<std::uint16_t, NumberSet::kSize> m_counts;
    int m_files = 0;
};

namespace SetTolerance {
// The numbers 0000-9999 whose four-digit form occurs nowhere in the text as a run of digits
// (the file tool's complement of its result box).
NumberSet complementOfText(QStringView text);
} // namespace SetTolerance

// The quick intersection of two pasted sets.
struct QuickIntersection
{
    bool ok = true;      // false: a piece was not a number
    QString normalisedA; // the boxes' texts after normalising
    QString normalisedB;
    NumberSet result;

    static QuickIntersection compute(const QString& a, const QString& b);
    static QString formatError();
};
