#pragma once

#include "core/NumberSet.h"

#include <QString>
#include <array>

// The three-digit containment table: entry k = 100a + 10b + c (a <= b <= c) lists every number
// whose digits contain the multiset {a, b, c}; other indexes are empty. Built once.
class ContainmentTable
{
public:
    static constexpr int kSize = 1000;

    ContainmentTable(); // builds the table; use instance() outside benchmarks
    static const ContainmentTable& instance();

    // The entry as set text (single spaces, no trailing space); empty for indexes without one.
    QString entry(int k) const;
    const NumberSet& numbers(int k) const;
    bool hasEntry(int k) const;

private:
    std::array<NumberSet, kSize> m_entries;
    NumberSet m_empty;
};
