#include "core/BitCounter.h"

#include <algorithm>
#include <array>

void BitCounter::add(const NumberSet& s)
{
    // Ripple the carry through the planes a whole plane at a time (the loops vectorise), and
    // stop as soon as no word carries any more; only a carry out of the top plane makes a new
    // plane.
    std::array<std::uint64_t, NumberSet::kWords> carry;
    std::copy(s.words(), s.words() + NumberSet::kWords, carry.begin());
    for (auto& plane : m_planes) {
        std::uint64_t* word = plane.words();
        std::uint64_t alive = 0;
        for (int w = 0; w < NumberSet::kWords; ++w) {
            const std::uint64_t next = word[w] & carry[std::size_t(w)];
            word[w] ^= carry[std::size_t(w)];
            carry[std::size_t(w)] = next;
            alive |= next;
        }
        if (!alive)
            return;
    }
    NumberSet top;
    std::copy(carry.begin(), carry.end(), top.words());
    if (top.any())
        m_planes.push_back(top);
}

// Numbers whose count is below value, by comparing the bit planes from the top.
NumberSet BitCounter::lessThan(long long value) const
{
    if (value <= 0)
        return NumberSet();
    const int planes = int(m_planes.size());
    if (planes < 62 && value >= (1LL << planes))
        return NumberSet::all();
    NumberSet less;                     // decided: count < value
    NumberSet equal = NumberSet::all(); // undecided: higher bits equal so far
    for (int b = planes - 1; b >= 0; --b) {
        const bool valueBit = (value >> b) & 1;
        if (valueBit) {
            less |= equal & ~m_planes[b];
            equal &= m_planes[b];
        } else {
            equal.subtract(m_planes[b]);
        }
    }
    return less;
}

NumberSet BitCounter::inRange(int low, int high) const
{
    if (high < low || high < 0)
        return NumberSet();
    NumberSet result = lessThan(static_cast<long long>(high) + 1);
    result.subtract(lessThan(low));
    return result;
}

int BitCounter::countOf(int r) const
{
    int n = 0;
    for (int b = 0; b < int(m_planes.size()); ++b)
        if (m_planes[b].test(r))
            n |= 1 << b;
    return n;
}
