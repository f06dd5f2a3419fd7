/*
 * Stores a set of numbers as bits in 64-bit words, so that union, intersection and complement
 * handle 64 numbers per step. Counting, comparing and walking the set read whole words, so they
 * depend on the unused bits of the last word being zero. Operations that could set those bits call
 * trim() before returning.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

// A set of four-digit numbers 0000-9999 as a bit column, bit r for the number of value r.
// The operations of the filter library compute these and mark table slots with them.
class NumberSet
{
public:
    static constexpr int kSize = 10000;
    // Rounds up to 157 words, or 10048 bits, which leaves 48 spare bits in the last word.
    static constexpr int kWords = (kSize + 63) / 64;

    NumberSet() { m_words.fill(0); }

    static NumberSet all()
    {
        NumberSet s;
        s.m_words.fill(~std::uint64_t(0));
        s.trim();
        return s;
    }

    template <typename Predicate> static NumberSet fromPredicate(Predicate&& pred)
    {
        NumberSet s;
        for (int r = 0; r < kSize; ++r) {
            if (pred(r))
                s.m_words[r >> 6] |= std::uint64_t(1) << (r & 63);
        }
        return s;
    }

    // r >> 6 picks the word and r & 63 the bit: 1203 is bit 51 of word 18. r must be in 0-9999, as
    // nothing checks it here or in set and reset.
    bool test(int r) const { return (m_words[r >> 6] >> (r & 63)) & 1u; }
    void set(int r) { m_words[r >> 6] |= std::uint64_t(1) << (r & 63); }
    void reset(int r) { m_words[r >> 6] &= ~(std::uint64_t(1) << (r & 63)); }
    void set(int r, bool on) { on ? set(r) : reset(r); }
    void clear() { m_words.fill(0); }

    int count() const
    {
        int n = 0;
        for (auto w : m_words)
            n += std::popcount(w);
        return n;
    }
    bool none() const
    {
        for (auto w : m_words)
            if (w)
                return false;
        return true;
    }
    bool any() const { return !none(); }

    NumberSet& operator&=(const NumberSet& o)
    {
        for (int i = 0; i < kWords; ++i)
            m_words[i] &= o.m_words[i];
        return *this;
    }
    NumberSet& operator|=(const NumberSet& o)
    {
        for (int i = 0; i < kWords; ++i)
            m_words[i] |= o.m_words[i];
        return *this;
    }
    NumberSet& operator^=(const NumberSet& o)
    {
        for (int i = 0; i < kWords; ++i)
            m_words[i] ^= o.m_words[i];
        return *this;
    }
    // Removes the members of o.
    NumberSet& subtract(const NumberSet& o)
    {
        for (int i = 0; i < kWords; ++i)
            m_words[i] &= ~o.m_words[i];
        return *this;
    }
    NumberSet operator~() const
    {
        NumberSet s;
        for (int i = 0; i < kWords; ++i)
            s.m_words[i] = ~m_words[i];
        // Inverting also turns on the spare bits; without the trim count() would be 48 too high.
        s.trim();
        return s;
    }
    friend NumberSet operator&(NumberSet a, const NumberSet& b) { return a &= b; }
    friend NumberSet operator|(NumberSet a, const NumberSet& b) { return a |= b; }
    friend NumberSet operator^(NumberSet a, const NumberSet& b) { return a ^= b; }
    friend bool operator==(const NumberSet& a, const NumberSet& b) { return a.m_words == b.m_words; }

    // Calls f(r) for every member in ascending order.
    template <typename F> void forEach(F&& f) const
    {
        for (int i = 0; i < kWords; ++i) {
            std::uint64_t w = m_words[i];
            while (w) {
                const int bit = std::countr_zero(w);
                f(i * 64 + bit);
                // Clears the lowest set bit, so the loop runs once per member: binary 1100 yields
                // bit 2, becomes 1000 and yields bit 3.
                w &= w - 1;
            }
        }
    }

    // Code writing through this pointer must leave the bits from 10000 up at zero, since no trim
    // follows.
    std::uint64_t* words() { return m_words.data(); }
    const std::uint64_t* words() const { return m_words.data(); }

private:
    // The last word starts at 9984, so the shift is 16 and the mask keeps its low 16 bits.
    void trim() { m_words[kWords - 1] &= (std::uint64_t(1) << (kSize - 64 * (kWords - 1))) - 1; }

    std::array<std::uint64_t, kWords> m_words;
};
