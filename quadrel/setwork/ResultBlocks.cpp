/*
 * Splits a result text into blocks, either by items or by digits. first() takes the leading items
 * and reports how many it wrote; second() expects that number and returns the rest. cut() ignores
 * item borders and regroups the bare characters.
 */
#include "setwork/ResultBlocks.h"

#include "setwork/SetText.h"

#include <algorithm>
#include <limits>

namespace ResultBlocks {
namespace {
// The items of the result from item `from` (0-based) on, at most `limit` of them, each
// followed by one space; `taken` receives how many were written.
QString itemsFollowedBySpace(QStringView result, int from, int limit, int* taken)
{
    QString out;
    int index = 0;
    int written = 0;
    SetText::forEachItem(result, [&](QStringView item) {
        // index must advance on every item, even a passed-over one: from 2 with limit 1 picks only
        // the third item.
        if (index++ < from || written >= limit)
            return;
        out.append(item);
        out.append(u' ');
        ++written;
    });
    if (taken)
        *taken = written;
    return out;
}
} // namespace

Block first(QStringView result, int size)
{
    Block block;
    if (size <= 0)
        return block;
    block.text = itemsFollowedBySpace(result, 0, size, &block.count);
    return block;
}

std::optional<QString> second(QStringView result, int taken)
{
    // Nothing is left once all items were taken.
    if (SetText::countItems(result) <= taken)
        return std::nullopt;
    return itemsFollowedBySpace(result, std::max(taken, 0), std::numeric_limits<int>::max(), nullptr);
}

QStringList cut(QStringView result, int size)
{
    QString digits;
    digits.reserve(result.size());
    for (const QChar c : result)
        if (c != u' ' && c != u'\r' && c != u'\n')
            digits.append(c);
    QStringList pieces;
    if (size <= 0)
        return pieces;
    // Four characters make one number: size 2 cuts 12 digits into pieces of 8 and 4.
    const qsizetype width = qsizetype(size) * 4;
    for (qsizetype from = 0; from < digits.size(); from += width)
        pieces << SetText::spaced(QStringView(digits).mid(from, width));
    return pieces;
}

} // namespace ResultBlocks
