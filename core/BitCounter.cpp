#include "BitCounter.h"

void BitCounter::add(const NumberSet& s)
{
    // Word by word, so that the carry of most words dies after a plane or two and no
    // temporary sets are built; only a carry out of the top plane makes a new plane.
    NumberSet overflow;
    bool overflowed = false;
    const std::uint64_t* in = s.words();
    std::uint64_t* out = overflow.words();
    for (int w = 0; w < NumberSet::kWords; ++w) {
        std::uint64_t carry = in[w];
        for (auto& plane : m_planes) {
            if (!carry)
                break;
            std::uint64_t& word = plane.words()[w];
            const std::uint64_t next = word & carry;
            word ^= carry;
            carry = next;
        }
        if (carry) {
            out[w] = carry;
            overflowed = true;
        }
    }
    if (overflowed)
        m_planes.push_back(overflow);
}

// Numbers whose count is below value, by comparing the bit planes from the top.
NumberSet BitCounter::lessThan(long long value) const
{
    if (value <= 0)
        return NumberSet();
    const int planes = int(m_planes.size());
    if (planes < 62 && value >= (1LL << planes))
        return NumberSet::all();
    NumberSet less;                    // decided: count < value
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
