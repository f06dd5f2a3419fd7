/*
 * Maps each relation to its word and back. The texts stand in word() alone; words() and fromWord()
 * run it over kAll, so a new relation needs an entry in both places.
 */
#include "core/Comparison.h"

namespace Comparisons {

QString word(Comparison comparison)
{
    switch (comparison) {
    case Comparison::Greater:
        return QStringLiteral("大于");
    case Comparison::Less:
        return QStringLiteral("小于");
    case Comparison::GreaterOrEqual:
        return QStringLiteral("大于等于");
    case Comparison::LessOrEqual:
        return QStringLiteral("小于等于");
    case Comparison::Equal:
        return QStringLiteral("等于");
    case Comparison::NotEqual:
        return QStringLiteral("不等于");
    }
    // Reached only by a value outside the enumerators, such as one from a cast.
    return {};
}

QStringList words()
{
    QStringList list;
    for (const Comparison comparison : kAll)
        list << word(comparison);
    return list;
}

std::optional<Comparison> fromWord(QStringView text)
{
    for (const Comparison comparison : kAll)
        if (text == word(comparison))
            return comparison;
    return std::nullopt;
}

} // namespace Comparisons
