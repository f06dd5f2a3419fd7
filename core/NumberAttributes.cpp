/*
 * Computes the digit attributes of all 10000 numbers once, in the constructor, and then answers
 * queries by table lookup or by uniting ready sets. The first pass fills the per-number tables and
 * the digit sets, the second derives the group run lengths from the straight ones, and the last
 * turns each value column into one set per value. That last pass has to see finished columns, so
 * new scalars must be filled before it. Callers share one object through instance().
 */
#include "core/NumberAttributes.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Run length of four digits by the shared reference-text rule.
int runLength(const std::array<std::uint8_t, 4>& d, bool wrap)
{
    const char16_t text[4] = {char16_t(u'0' + d[0]), char16_t(u'0' + d[1]), char16_t(u'0' + d[2]),
                              char16_t(u'0' + d[3])};
    return NumberText::runLength(QStringView(text, 4), wrap);
}

// Sets bit d for each listed digit d, so {1, 3} becomes binary 1010. Digits must stay in 0-9 to
// agree with the loops that test these masks.
constexpr std::uint16_t maskOf(std::initializer_list<int> digits)
{
    std::uint16_t m = 0;
    for (int d : digits)
        m = std::uint16_t(m | (1u << d));
    return m;
}

} // namespace

// The classes form three pairs, Odd/Even, Prime/Composite and Big/Small, and each pair splits the
// ten digits without overlap. For that split 1 counts as Prime and 0 as Composite.
std::uint16_t NumberAttributes::classMask(DigitClass c)
{
    switch (c) {
    case Odd:
        return maskOf({1, 3, 5, 7, 9});
    case Even:
        return maskOf({0, 2, 4, 6, 8});
    case Prime:
        return maskOf({1, 2, 3, 5, 7});
    case Composite:
        return maskOf({0, 4, 6, 8, 9});
    case Big:
        return maskOf({5, 6, 7, 8, 9});
    case Small:
        return maskOf({0, 1, 2, 3, 4});
    case DigitClassCount:
        break;
    }
    return 0;
}

const NumberAttributes& NumberAttributes::instance()
{
    // Built on the first call, which pays for all the tables; C++ guarantees that concurrent first
    // calls still construct it once.
    static const NumberAttributes attributes;
    return attributes;
}

const NumberSet& NumberAttributes::withValue(Scalar a, int v) const
{
    // Any v may be asked for, but a is not checked and must be below ScalarCount. The returned
    // reference lives as long as this object.
    if (v < 0 || v > kMaxValue)
        return m_empty;
    return m_byValue[std::size_t(a)][std::size_t(v)];
}

// pos is 1-4 as in digitAt. An empty mask gives the empty set, and bits above 9 are ignored.
NumberSet NumberAttributes::withDigitAtIn(int pos, std::uint16_t mask) const
{
    NumberSet s;
    for (int d = 0; d < 10; ++d)
        if (mask & (1u << d))
            s |= digitAt(pos, d);
    return s;
}

NumberSet NumberAttributes::containingAnyOf(std::uint16_t mask) const
{
    NumberSet s;
    for (int d = 0; d < 10; ++d)
        if (mask & (1u << d))
            s |= containsDigit(d);
    return s;
}

// The vectors get their full size here because the loops below write by index and never append.
NumberAttributes::NumberAttributes()
    : m_values(ScalarCount), m_byValue(ScalarCount), m_digits(NumberSet::kSize), m_sorted(NumberSet::kSize),
      m_counts(NumberSet::kSize), m_masks(NumberSet::kSize), m_pairSum(NumberSet::kSize),
      m_pairDiff(NumberSet::kSize), m_tripleSum(NumberSet::kSize), m_tripleDiff(NumberSet::kSize),
      m_groupValue(NumberSet::kSize)
{
    for (int r = 0; r < NumberSet::kSize; ++r) {
        const auto ur = std::size_t(r);
        std::array<std::uint8_t, 4> d{std::uint8_t(r / 1000), std::uint8_t(r / 100 % 10),
                                      std::uint8_t(r / 10 % 10), std::uint8_t(r % 10)};
        m_digits[ur] = d;
        auto sorted = d;
        std::sort(sorted.begin(), sorted.end());
        m_sorted[ur] = sorted;
        m_groupValue[ur] = sorted[0] * 1000 + sorted[1] * 100 + sorted[2] * 10 + sorted[3];

        auto& counts = m_counts[ur];
        counts.fill(0);
        std::uint16_t mask = 0;
        for (auto digit : d) {
            ++counts[digit];
            mask = std::uint16_t(mask | (1u << digit));
        }
        m_masks[ur] = mask;

        const int sum = d[0] + d[1] + d[2] + d[3];
        const int span = sorted[3] - sorted[0];
        const int tail = sum % 10;
        int forward = 0;
        int backward = 0;
        // The weights run 1-4 from the left for forward and 4-1 for backward: 1203 gives 1+4+0+12
        // = 17, tail 7, and 4+6+0+3 = 13, tail 3.
        for (int i = 0; i < 4; ++i) {
            forward += (i + 1) * d[std::size_t(i)];
            backward += (4 - i) * d[std::size_t(i)];
        }

        // One bit per distinct difference, so repeats count once in AC: the pairs of 1203 differ
        // by 1, 1, 2, 2, 1, 3, which makes 3. Equal digits set bit 0, so 1111 has AC 1.
        std::uint16_t diffs = 0;
        for (std::size_t p = 0; p < kPairs.size(); ++p) {
            const int a = d[std::size_t(kPairs[p][0])];
            const int b = d[std::size_t(kPairs[p][1])];
            m_pairSum[ur][p] = std::uint8_t((a + b) % 10);
            m_pairDiff[ur][p] = std::uint8_t(std::abs(a - b));
            diffs = std::uint16_t(diffs | (1u << std::abs(a - b)));
        }
        for (std::size_t t = 0; t < kTriples.size(); ++t) {
            const int a = d[std::size_t(kTriples[t][0])];
            const int b = d[std::size_t(kTriples[t][1])];
            const int c = d[std::size_t(kTriples[t][2])];
            m_tripleSum[ur][t] = std::uint8_t((a + b + c) % 10);
            // The absolute value comes before the remainder, which keeps the result in 0-9: digits
            // 1, 9, 9 give |1-18| = 17, stored as 7.
            m_tripleDiff[ur][t] = std::uint8_t(std::abs(a - b - c) % 10);
        }

        // For 1203 the tail is 6 and the span 3, so hkTail is 9 and hkDiff 3; the total below is
        // then 12 mod 10 = 2 and the total difference 6.
        const int hkTail = (tail + span) % 10;
        const int hkDiff = std::abs(tail - span);
        // Values must lie in 0..kMaxValue, because the last pass uses them unchecked as an index
        // into m_byValue.
        auto set = [&](Scalar s, int v) { m_values[std::size_t(s)][ur] = std::uint8_t(v); };
        set(Sum, sum);
        set(SumTail, tail);
        set(Span, span);
        set(Mean, int(std::nearbyint(sum / 4.0))); // default rounding: halves to even
        set(MaxDigit, sorted[3]);
        set(MinDigit, sorted[0]);
        set(AC, std::popcount(diffs));
        set(SameCount, *std::max_element(counts.begin(), counts.end()));
        set(ForwardProductTail, forward % 10);
        set(BackwardProductTail, backward % 10);
        set(SumSpanTail, hkTail);
        set(SumSpanDiff, hkDiff);
        set(SumSpanTotal, (hkTail + hkDiff) % 10);
        set(SumSpanTotalDiff, std::abs(hkTail - hkDiff));
        set(Front3Sum, d[0] + d[1] + d[2]);
        set(Back3Sum, d[1] + d[2] + d[3]);
        set(RunStraight, runLength(d, false));
        set(RunStraightWrap, runLength(d, true));
        // OddSum + c relies on the six class sums standing in Scalar in the same order as in
        // DigitClass.
        for (int c = 0; c < DigitClassCount; ++c) {
            const auto cm = classMask(DigitClass(c));
            int classSum = 0;
            for (auto digit : d)
                if (cm & (1u << digit))
                    classSum += digit;
            set(Scalar(OddSum + c), classSum);
            // A class sum of 0 is ambiguous: 1357 has no even digit and 1350 has only the 0, yet
            // both have EvenSum 0. This set tells them apart.
            if (mask & cm)
                m_hasClass[std::size_t(c)].set(r);
        }

        for (int pos = 0; pos < 4; ++pos)
            m_digitAt[std::size_t(pos)][d[std::size_t(pos)]].set(r);
        for (int digit = 0; digit < 10; ++digit)
            if (mask & (1u << digit))
                m_contains[std::size_t(digit)].set(r);
    }

    // The group form is itself a number, so its run lengths are that number's straight ones.
    for (int r = 0; r < NumberSet::kSize; ++r) {
        const auto group = std::size_t(m_groupValue[std::size_t(r)]);
        m_values[RunGroup][std::size_t(r)] = m_values[RunStraight][group];
        m_values[RunGroupWrap][std::size_t(r)] = m_values[RunStraightWrap][group];
    }

    // Each number enters exactly one set per scalar; 1203, for example, is set in
    // m_byValue[Sum][6].
    for (int s = 0; s < ScalarCount; ++s)
        for (int r = 0; r < NumberSet::kSize; ++r)
            m_byValue[std::size_t(s)][m_values[std::size_t(s)][std::size_t(r)]].set(r);
}
