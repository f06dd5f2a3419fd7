#include "ResultBlocks.h"

#include "SetText.h"

namespace ResultBlocks {
namespace {
// Position just after the n-th number (numbers split at single spaces), or -1.
qsizetype afterNumbers(QStringView result, int n)
{
    qsizetype at = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype space = result.indexOf(u' ', at);
        if (space < 0)
            return i + 1 == n ? result.size() : -1;
        at = space + 1;
    }
    return at;
}

QString eachFollowedBySpace(QStringView part)
{
    QString out;
    out.reserve(part.size() + 1);
    for (qsizetype from = 0; from <= part.size();) {
        qsizetype space = part.indexOf(u' ', from);
        if (space < 0)
            space = part.size();
        out.append(part.mid(from, space - from));
        out.append(u' ');
        from = space + 1;
    }
    return out;
}
} // namespace

Block first(QStringView result, int size)
{
    Block block;
    if (result.isEmpty() || size <= 0)
        return block;
    const int total = SetText::countItems(result);
    block.count = std::min(size, total);
    const qsizetype end = afterNumbers(result, block.count);
    const QStringView part = result.left(end == result.size() ? end : end - 1);
    block.text = eachFollowedBySpace(part);
    return block;
}

std::optional<QString> second(QStringView result, int taken)
{
    if (SetText::countItems(result) <= taken)
        return std::nullopt;
    const qsizetype start = taken <= 0 ? 0 : afterNumbers(result, taken);
    return eachFollowedBySpace(result.mid(start));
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
    const qsizetype width = qsizetype(size) * 4;
    for (qsizetype from = 0; from < digits.size(); from += width)
        pieces << SetText::spaced(QStringView(digits).mid(from, width));
    return pieces;
}

} // namespace ResultBlocks
