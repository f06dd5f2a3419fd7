#pragma once

#include "core/NumberSet.h"

#include <array>
#include <cstdint>
#include <vector>

// Every attribute of every number 0000-9999, computed once: the digits, the scalar values the
// filters compare (sums, tails, span, ...) and, for each scalar value, the set of numbers
// having it. Filter operations combine these sets instead of looking at number texts.
class NumberAttributes
{
public:
    enum Scalar
    {
        Sum,     // sum of the four digits, 0-36
        SumTail, // sum mod 10
        Span,    // largest minus smallest digit
        Mean,    // sum / 4, halves to even
        MaxDigit,
        MinDigit,
        AC,                  // distinct absolute pair differences, 1-6
        SameCount,           // highest count of one digit, 1-4
        ForwardProductTail,  // sum of i * d_i mod 10
        BackwardProductTail, // sum of (5 - i) * d_i mod 10
        SumSpanTail,         // (sum tail + span) mod 10
        SumSpanDiff,         // |sum tail - span|
        SumSpanTotal,        // (SumSpanTail + SumSpanDiff) mod 10
        SumSpanTotalDiff,    // |SumSpanTail - SumSpanDiff|
        Front3Sum,           // digits 1-3
        Back3Sum,            // digits 2-4
        RunStraight,         // run length, straight form, no wrap (0, 2, 3, 4)
        RunStraightWrap,     // run length, straight form, 9 and 0 adjacent
        RunGroup,            // run length of the group form, no wrap
        RunGroupWrap,        // run length of the group form, with wrap
        OddSum,              // sums of the digits of one class (0 when none)
        EvenSum,
        PrimeSum,
        CompositeSum,
        BigSum,
        SmallSum,
        ScalarCount
    };

    enum DigitClass
    {
        Odd,
        Even,
        Prime,
        Composite,
        Big,
        Small,
        DigitClassCount
    };

    static constexpr int kMaxValue = 36;
    // Position pairs (1,2) (1,3) (1,4) (2,3) (2,4) (3,4) and triples (1,2,3) (1,2,4) (1,3,4) (2,3,4),
    // zero-based.
    static constexpr std::array<std::array<int, 2>, 6> kPairs{
        {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
    static constexpr std::array<std::array<int, 3>, 4> kTriples{{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}};

    NumberAttributes(); // builds everything; use instance() outside benchmarks

    static const NumberAttributes& instance();

    static std::uint16_t classMask(DigitClass c);

    int value(Scalar a, int r) const { return m_values[std::size_t(a)][std::size_t(r)]; }
    // Numbers whose attribute equals v; the empty set when no number has it.
    const NumberSet& withValue(Scalar a, int v) const;

    // pos 1-4
    int digit(int r, int pos) const { return m_digits[std::size_t(r)][std::size_t(pos - 1)]; }
    const std::array<std::uint8_t, 4>& digits(int r) const { return m_digits[std::size_t(r)]; }
    const std::array<std::uint8_t, 4>& sortedDigits(int r) const { return m_sorted[std::size_t(r)]; }
    const NumberSet& digitAt(int pos, int d) const { return m_digitAt[std::size_t(pos - 1)][std::size_t(d)]; }
    const NumberSet& containsDigit(int d) const { return m_contains[std::size_t(d)]; }
    int digitCount(int r, int d) const { return m_counts[std::size_t(r)][std::size_t(d)]; }
    std::uint16_t digitMask(int r) const { return m_masks[std::size_t(r)]; }
    // Numbers whose digit at pos is one of mask (bit d for digit d).
    NumberSet withDigitAtIn(int pos, std::uint16_t mask) const;
    // Numbers holding at least one digit of mask.
    NumberSet containingAnyOf(std::uint16_t mask) const;
    // Numbers with at least one digit of the class.
    const NumberSet& hasClassDigit(DigitClass c) const { return m_hasClass[std::size_t(c)]; }

    // Pair and triple strings of the two- and three-digit sum and difference calculators.
    int pairSum(int r, int pair) const { return m_pairSum[std::size_t(r)][std::size_t(pair)]; }
    int pairDiff(int r, int pair) const { return m_pairDiff[std::size_t(r)][std::size_t(pair)]; }
    int tripleSum(int r, int triple) const { return m_tripleSum[std::size_t(r)][std::size_t(triple)]; }
    int tripleDiff(int r, int triple) const { return m_tripleDiff[std::size_t(r)][std::size_t(triple)]; }

    // Group form as an integer (digits sorted ascending, e.g. 3101 -> 113).
    int groupValue(int r) const { return m_groupValue[std::size_t(r)]; }

private:
    using Column = std::array<std::uint8_t, NumberSet::kSize>;

    std::vector<Column> m_values;                                // [Scalar][r]
    std::vector<std::array<NumberSet, kMaxValue + 1>> m_byValue; // [Scalar][v]
    std::vector<std::array<std::uint8_t, 4>> m_digits;
    std::vector<std::array<std::uint8_t, 4>> m_sorted;
    std::vector<std::array<std::uint8_t, 10>> m_counts;
    std::vector<std::uint16_t> m_masks;
    std::vector<std::array<std::uint8_t, 6>> m_pairSum;
    std::vector<std::array<std::uint8_t, 6>> m_pairDiff;
    std::vector<std::array<std::uint8_t, 4>> m_tripleSum;
    std::vector<std::array<std::uint8_t, 4>> m_tripleDiff;
    std::vector<int> m_groupValue;
    std::array<std::array<NumberSet, 10>, 4> m_digitAt;
    std::array<NumberSet, 10> m_contains;
    std::array<NumberSet, DigitClassCount> m_hasClass;
    NumberSet m_empty;
};
