#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The two blocks of the result copied for the betting shop: the first N numbers, and what
// follows the numbers the last first-block copy took. Each number is followed by one space. The
// numbers are the set text's items, so a block holds as many as the count label promises.
namespace ResultBlocks {

struct Block
{
    QString text;
    int count = 0;
};

Block first(QStringView result, int size);
// Empty when the result holds `taken` numbers or fewer.
std::optional<QString> second(QStringView result, int taken);

// The block panel's cut: every blank and line break removed, the digits cut into pieces of
// 4 × size characters (the last takes the rest), each regrouped into four-digit numbers.
QStringList cut(QStringView result, int size);

} // namespace ResultBlocks
