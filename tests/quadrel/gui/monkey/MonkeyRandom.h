#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <random>

// The monkey's only source of chance: one seeded generator, so a seed replays the same choices.
class MonkeyRandom
{
public:
    explicit MonkeyRandom(std::uint32_t seed) : m_engine(seed) {}

    // 0 .. n-1; n must be positive.
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_engine)); }
    int between(int low, int high) { return int(std::uniform_int_distribution<int>(low, high)(m_engine)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_engine); }
    template <typename T> T pick(const QList<T>& items) { return items.at(below(int(items.size()))); }

    // Random text a player might type or paste: digits, separators, Chinese, letters, control
    // characters and now and then a very long line; never more than maxChars characters.
    QString text(int maxChars);

private:
    QString piece();

    std::mt19937 m_engine;
};
