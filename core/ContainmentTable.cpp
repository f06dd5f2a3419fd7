/*
 * Precomputes, for each ascending three-digit code, the set of numbers that contain its digits,
 * and serves it as a set or as text. The constructor tests the numbers by their digit counts;
 * after that a lookup only reads, and an index without an entry yields the empty set.
 */
#include "core/ContainmentTable.h"

#include "core/CandidateTable.h"
#include "core/NumberAttributes.h"

namespace {

// a <= b <= c for k = 100a + 10b + c.
bool isAscendingCode(int k)
{
    // The range check also keeps numbers() from indexing outside m_entries.
    if (k < 0 || k >= ContainmentTable::kSize)
        return false;
    const int a = k / 100;
    const int b = k / 10 % 10;
    const int c = k % 10;
    return a <= b && b <= c;
}

} // namespace

ContainmentTable::ContainmentTable()
{
    const NumberAttributes& attributes = NumberAttributes::instance();
    for (int k = 0; k < kSize; ++k) {
        if (!isAscendingCode(k))
            continue;
        // Repeated digits count separately: k = 112 needs two 1s and one 2, so 1123 passes and
        // 1233 does not.
        std::array<int, 10> needed{};
        ++needed[std::size_t(k / 100)];
        ++needed[std::size_t(k / 10 % 10)];
        ++needed[std::size_t(k % 10)];
        m_entries[std::size_t(k)] = NumberSet::fromPredicate([&](int r) {
            for (int d = 0; d < 10; ++d)
                if (attributes.digitCount(r, d) < needed[std::size_t(d)])
                    return false;
            return true;
        });
    }
}

const ContainmentTable& ContainmentTable::instance()
{
    static const ContainmentTable table;
    return table;
}

bool ContainmentTable::hasEntry(int k) const
{
    return isAscendingCode(k);
}

const NumberSet& ContainmentTable::numbers(int k) const
{
    return hasEntry(k) ? m_entries[std::size_t(k)] : m_empty;
}

QString ContainmentTable::entry(int k) const
{
    const NumberSet& set = numbers(k);
    QString text;
    // Four digits and a space for each number.
    text.reserve(set.count() * 5);
    set.forEach([&](int r) {
        if (!text.isEmpty())
            text.append(u' ');
        text.append(numberText(r));
    });
    return text;
}
