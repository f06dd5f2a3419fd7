/*
 * Forwards the older helper calls to NumberText and adds a conversion of digit text into sorted,
 * distinct three-digit codes. Both sorting methods draw on m_random, which is why they are not
 * const.
 */
#include "core/NumClass.h"

#include "core/NumberText.h"

#include <algorithm>

QString NumClass::Format_Enter(const QString& x) const
{
    return NumberText::withoutTrailingLineBreaks(x);
}

QString NumClass::Format_NotNumber(const QString& sa) const
{
    return NumberText::digitStream(sa);
}

QString NumClass::Del_Duplicate(const QString& str, const QString& s) const
{
    return NumberText::withoutDuplicates(str, s);
}

void NumClass::QuickSort(QStringList& list, qint16 Min, qint16 max)
{
    NumberText::quickSort(list, Min, max, m_random);
}

QString NumClass::convertTo_ZuXuan(const QString& haoma)
{
    const QString stream = NumberText::digitStream(haoma);
    // For 321123 the chunks are 321 and 123; sorting the digits makes both 123, and the last step
    // then keeps one of them.
    QStringList codes = NumberText::cutChunks(stream, 3, NumberText::chunkCount(int(stream.size()), 3));
    for (QString& code : codes)
        std::sort(code.begin(), code.end()); // a short last chunk keeps only the digits it has
    // The 16-bit indices of QuickSort would not reach past 32,767 codes.
    NumberText::quickSort(codes, 0, int(codes.size()) - 1, m_random);
    return NumberText::withoutDuplicates(codes.join(u' '), QStringLiteral(" "));
}

QString NumClass::js_Other(const QString& str012, const QString& str) const
{
    return NumberText::withoutCharacters(str012, str);
}
