#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

// The text rules of numbers and number sets. NumClass_4 and the older NumClass both delegate
// here, so the helpers they share behave the same by construction.
namespace NumberText {

// Largest formatted set text; 20,000 four-digit numbers with their spaces fit exactly.
inline constexpr int kFormattedLimit = 100000;

inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
// 0-9 for a decimal digit, 0 for anything else.
inline int digitValue(QChar c)
{
    return isDigit(c) ? c.unicode() - u'0' : 0;
}
bool allDigits(const QString& x);
// The characters that part the numbers of a set text: blank, tab, CR, LF, ",", "." and ";".
bool isSetSeparator(QChar c);
// 0-9 for a decimal digit, -1 for anything else.
inline int digitOrNone(QChar c)
{
    return isDigit(c) ? c.unicode() - u'0' : -1;
}
// The digits 0-9 named in a text, as a bit mask (bit d for digit d); other characters name none.
inline std::uint16_t digitMask(QStringView text)
{
    std::uint16_t mask = 0;
    for (QChar c : text)
        if (isDigit(c))
            mask = std::uint16_t(mask | (1u << (c.unicode() - u'0')));
    return mask;
}
// Run length of a number by the reference-text rule: 4 when all four characters form one
// substring of the reference, 3 for the first or last three, 2 for any adjacent two, else 0
// (never 1). With wrap, runs may pass from 9 to 0. Ascending and descending runs both count.
inline int runLength(QStringView number, bool wrap)
{
    const QStringView reference = wrap ? QStringView(u"567890123456789012345,43210987654321098765")
                                       : QStringView(u"0123456789,9876543210");
    auto found = [&](qsizetype from, qsizetype length) {
        return reference.contains(number.mid(from, length));
    };
    if (found(0, 4))
        return 4;
    if (found(0, 3) || found(1, 3))
        return 3;
    if (found(0, 2) || found(1, 2) || found(2, 2))
        return 2;
    return 0;
}
// Calls found(code) for every code of `width` digits that occurs in the text as a substring:
// exactly the runs of `width` consecutive digits, which keeps the substring semantics of the
// code lists ("123456" holds 234 too).
template <typename Found> void forEachCode(QStringView text, int width, Found&& found)
{
    int modulus = 1;
    for (int i = 0; i < width; ++i)
        modulus *= 10;
    int run = 0;  // consecutive digits ending here
    int code = 0; // value of the last `width` of them
    for (QChar c : text) {
        const int d = digitOrNone(c);
        if (d < 0) {
            run = 0;
            code = 0;
            continue;
        }
        code = (code * 10 + d) % modulus;
        if (++run >= width)
            found(code);
    }
}

// numerator / denominator rounded to the nearest integer, halves to the even one
// (10 / 4 gives 2, 14 / 4 gives 4). numerator >= 0, denominator > 0.
int divideRoundHalfEven(int numerator, int denominator);

// x without its trailing CR LF pairs.
QString withoutTrailingLineBreaks(const QString& x);
// Every character that is not a decimal digit removed.
QString digitStream(const QString& text);
// source without the characters that occur in remove.
QString withoutCharacters(const QString& source, const QString& remove);

// Pieces of text separated by separator, each kept unless it occurs as a substring of the
// result so far; an empty separator works on single characters.
QString withoutDuplicates(const QString& text, const QString& separator);

// Splits the digit stream into `count` consecutive chunks of `width` (the last may be shorter).
QStringList cutChunks(const QString& stream, int width, int count);
// The number of chunks a stream of `length` digits gives: length / width, halves to even.
int chunkCount(int length, int width);
// Each chunk followed by one space; chunks that would pass kFormattedLimit are dropped whole.
QString spacedChunks(const QStringList& chunks);
// The set text of `text` cut into chunks of `width` after removing the separator characters
// TAB, LF, CR, space, ",", "." and ";".
QString spacedForm(const QString& text, int width);

// Ascending plain character-code order, in place, of list[low..high]; random pivot.
void quickSort(QStringList& list, int low, int high, QRandomGenerator& random);

} // namespace NumberText
