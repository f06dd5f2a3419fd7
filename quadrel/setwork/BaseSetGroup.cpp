#include "setwork/BaseSetGroup.h"

#include <array>
#include <cstdint>

BaseSetGroup::AddResult BaseSetGroup::add(const QString& text, int count, const NumberSet& members)
{
    if (text.trimmed().isEmpty())
        return AddResult::Empty;
    if (size() >= kMaxSets)
        return AddResult::Full;
    m_entries.append({text, count, members});
    return AddResult::Added;
}

std::optional<NumberSet> BaseSetGroup::intersection(int minMisses, int maxMisses) const
{
    if (size() < 2)
        return std::nullopt;
    // Bit-sliced counters: word w of plane p holds bit p of each number's hit count, so every
    // set is added with a few word operations instead of 10,000 single tests.
    constexpr int kPlanes = 7; // counts up to 127 ≥ kMaxSets
    std::array<std::array<std::uint64_t, NumberSet::kWords>, kPlanes> planes{};
    for (const Entry& entry : m_entries) {
        const std::uint64_t* words = entry.members.words();
        for (int w = 0; w < NumberSet::kWords; ++w) {
            std::uint64_t carry = words[w];
            for (int p = 0; p < kPlanes && carry; ++p) {
                const std::uint64_t sum = planes[p][w] ^ carry;
                carry &= planes[p][w];
                planes[p][w] = sum;
            }
        }
    }
    const int sets = size();
    return NumberSet::fromPredicate([&](int v) {
        int hits = 0;
        for (int p = 0; p < kPlanes; ++p)
            hits |= int((planes[p][v >> 6] >> (v & 63)) & 1u) << p;
        const int misses = sets - hits;
        return misses >= minMisses && misses <= maxMisses;
    });
}

std::optional<NumberSet> BaseSetGroup::unite() const
{
    if (size() < 2)
        return std::nullopt;
    NumberSet all;
    for (const Entry& entry : m_entries)
        all |= entry.members;
    return all;
}
