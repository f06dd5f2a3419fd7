/*
 * Tests numbers against rows of digit pairs or triples. rowResult() forms each number's groups
 * through forEachGroup(), counts those present in the row's entry and keeps the number when that
 * count is allowed; combine() then merges the row results by how many rows lack a number. The
 * width fixed in the constructor sets the group size, the code range and the padding.
 */
#include "panelrules/GroupHits.h"

#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"
#include "setwork/SetText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Group codes of a number as integers (pair 12 → 12, triple 123 → 123), in group order, formed
// from the sorted digits.
template <typename F> void forEachGroup(int number, int width, F&& f)
{
    const auto& d = NumberAttributes::instance().sortedDigits(number);
    if (width == 2) {
        for (const auto& g : NumberAttributes::kPairs)
            f(d[g[0]] * 10 + d[g[1]]);
    } else {
        for (const auto& g : NumberAttributes::kTriples)
            f(d[g[0]] * 100 + d[g[1]] * 10 + d[g[2]]);
    }
}

} // namespace

// Any width other than 3 becomes 2, so the two-way tests on the width cover every object.
GroupHits::GroupHits(int width) : m_width(width == 3 ? 3 : 2) {}

QString GroupHits::normalised(const QString& entry) const
{
    NumClass_4 lib;
    return lib.PX_ZhiXuanA(lib.Format_KongGe(entry, m_width), m_width);
}

int GroupHits::groupCount(const QString& normalisedEntry)
{
    return SetText::countItems(normalisedEntry);
}

QStringList GroupHits::groupsOf(int number, bool repeats) const
{
    QStringList groups;
    forEachGroup(number, m_width, [&](int code) {
        // Padding restores a leading zero: code 5 among pairs is 05.
        const QString text = QString::number(code).rightJustified(m_width, u'0');
        if (repeats || !groups.contains(text))
            groups << text;
    });
    return groups;
}

NumberSet GroupHits::rowResult(const NumberSet& from, const QString& entry, const QString& counts,
                               bool repeats) const
{
    // Which group codes the entry holds, looked up once instead of per number.
    const int codes = m_width == 2 ? 100 : 1000;
    std::vector<bool> found(std::size_t(codes), false);
    // This is a plain substring search, so the spaces of the normalised entry matter: "12 34" does
    // not hold 23, whereas "1234" would.
    for (int code = 0; code < codes; ++code)
        found[std::size_t(code)] = entry.contains(QString::number(code).rightJustified(m_width, u'0'));
    std::array<bool, 10> allowed{};
    // Separators in the text have no effect, and an empty text allows no count, so no number is
    // kept.
    for (int hits = 0; hits <= 9; ++hits)
        allowed[std::size_t(hits)] = counts.contains(QChar(char16_t(u'0' + hits)));

    NumberSet kept;
    from.forEach([&](int number) {
        std::array<int, 6> seen{};
        int seenCount = 0;
        int hits = 0;
        forEachGroup(number, m_width, [&](int code) {
            // 1111 forms 11 from each pair: with repeats, an entry holding 11 scores 6 hits,
            // without them 1.
            if (!repeats) {
                if (std::find(seen.begin(), seen.begin() + seenCount, code) != seen.begin() + seenCount)
                    return;
                seen[std::size_t(seenCount++)] = code;
            }
            if (found[std::size_t(code)])
                ++hits;
        });
        if (allowed[std::size_t(hits)])
            kept.set(number);
    });
    return kept;
}

NumberSet GroupHits::combine(const NumberSet& full, const QList<NumberSet>& rows, int low, int high)
{
    NumberSet kept;
    full.forEach([&](int number) {
        // With three rows, a number found in two has one miss and passes 0 … 1 but not 0 … 0.
        // Without rows nothing is missed, so 0 … 1 keeps the full set.
        int misses = 0;
        for (const NumberSet& row : rows)
            misses += row.test(number) ? 0 : 1;
        if (misses >= low && misses <= high)
            kept.set(number);
    });
    return kept;
}
