/*
 * Reads, writes and regroups the text form of number sets. read and complement go through
 * forEachPiece, which ignores separators and cuts every four characters, while countItems goes by
 * the separators alone, so the two counts can differ: "12345678" is two pieces but one item.
 */
#include "setwork/SetText.h"

namespace SetText {
Read read(QStringView text)
{
    Read out;
    forEachPiece(text, [&](int value, bool number) {
        ++out.pieces;
        if (number)
            out.set.set(value);
        else
            ++out.skipped;
    });
    return out;
}

QString write(const NumberSet& set)
{
    const int count = set.count();
    if (count == 0)
        return QString();
    // Four digits for each member and a space between members: three members take 3 × 5 - 1 = 14
    // characters. The buffer starts uninitialized, so the loop must fill exactly this many; an
    // empty set would give -1 and returns earlier.
    QString out(qsizetype(count) * 5 - 1, Qt::Uninitialized);
    QChar* at = out.data();
    bool first = true;
    set.forEach([&](int v) {
        if (!first)
            *at++ = u' ';
        first = false;
        at[0] = QChar(u'0' + v / 1000);
        at[1] = QChar(u'0' + v / 100 % 10);
        at[2] = QChar(u'0' + v / 10 % 10);
        at[3] = QChar(u'0' + v % 10);
        at += 4;
    });
    return out;
}

QString complement(QStringView text)
{
    return write(~read(text).set);
}

int countItems(QStringView text)
{
    int count = 0;
    forEachItem(text, [&count](QStringView) { ++count; });
    return count;
}

QString spaced(QStringView digits)
{
    QString out;
    // One space for each full piece and one for a short last piece: 10 characters become 4 + 4 + 2
    // with three spaces, 13 in all.
    out.reserve(digits.size() + digits.size() / 4 + 1);
    for (qsizetype from = 0; from < digits.size(); from += 4) {
        out.append(digits.mid(from, 4));
        out.append(u' ');
    }
    return out;
}

bool looksBinary(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != u'\r' && c != u'\n' && c != u'\t')
            return true;
    return false;
}

} // namespace SetText
