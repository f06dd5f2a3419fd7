#pragma once

#include "core/NumberSet.h"

#include <vector>

// A counter per number, stored bit-sliced (one NumberSet per binary digit), so that adding a
// whole set costs a few word operations per 64 numbers. Used to count, for every number, how
// many rows of a group or how many positions of a condition it fails.
class BitCounter
{
public:
    // Adds one to the counter of every member of s.
    void add(const NumberSet& s);

    // Members whose count lies in [low, high]; an empty range gives the empty set.
    NumberSet inRange(int low, int high) const;
    NumberSet equalTo(int value) const { return inRange(value, value); }

    // The count of one number (slow path, for tests and reports).
    int countOf(int r) const;

    void clear() { m_planes.clear(); }

private:
    NumberSet lessThan(long long value) const;

    std::vector<NumberSet> m_planes; // m_planes[b]: numbers whose count has binary digit b set
};
