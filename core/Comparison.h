#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

// The six relations a relation row sets between two values. Their words are stored in schemes
// and offered in the relation choices, so they are written here once.
enum class Comparison
{
    Greater,        // 大于
    Less,           // 小于
    GreaterOrEqual, // 大于等于
    LessOrEqual,    // 小于等于
    Equal,          // 等于
    NotEqual,       // 不等于
};

namespace Comparisons {

inline constexpr std::array<Comparison, 6> kAll{Comparison::Greater,        Comparison::Less,
                                                Comparison::GreaterOrEqual, Comparison::LessOrEqual,
                                                Comparison::Equal,          Comparison::NotEqual};

QString word(Comparison comparison);
// The words in the order of kAll.
QStringList words();
// The relation a word names; nothing for any other text.
std::optional<Comparison> fromWord(QStringView word);

template <typename T> constexpr bool holds(Comparison comparison, const T& left, const T& right)
{
    switch (comparison) {
    case Comparison::Greater:
        return left > right;
    case Comparison::Less:
        return left < right;
    case Comparison::GreaterOrEqual:
        return left >= right;
    case Comparison::LessOrEqual:
        return left <= right;
    case Comparison::Equal:
        return left == right;
    case Comparison::NotEqual:
        return left != right;
    }
    return false;
}

} // namespace Comparisons
