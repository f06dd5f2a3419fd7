#pragma once

#include "core/NumberSet.h"

#include <QString>
#include <QStringList>
#include <array>

// The rules of the advanced relation window: six relations between the digits of the four
// positions (千百, 千十, 千个, 百十, 百个, 十个) held as one row of text, the numbers that match
// a row, the first number that satisfies the relations, and the complement of a number text.
namespace RelationRows {

enum class Relation
{
    Any, // 无限制
    Greater,
    Equal,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    NotEqual,
};
using Relations = std::array<Relation, 6>;

// "无限制", "大于", … in choice order.
QStringList relationTexts();

// 1-大于-2;1-无限制-3;… for the list's 条件内容.
QString rowText(const Relations& relations);
// The relations read back from 条件内容: the text between each item's first and second "-";
// unknown texts read as 无限制.
Relations fromRowText(const QString& text);

bool holds(const Relations& relations, int number);
// The numbers a row takes out: at least one relation set and all six holding.
NumberSet matches(const Relations& relations);
// The first number of `working` for which all six relations hold; -1 when none.
int sample(const Relations& relations, const NumberSet& working);

// Every number 0000 … 9999 not named in `text` (pieces between spaces, after trailing line
// breaks are dropped, that are whole numbers up to 9999), each followed by one space.
QString complementText(const QString& text, int* count = nullptr);

} // namespace RelationRows
