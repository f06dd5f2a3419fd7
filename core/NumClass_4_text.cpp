/*
 * Serves the class's text calls by passing them to NumberText, so the rules for digits, spacing
 * and duplicates live in one place. PX_ZhiXuanA chains several steps: keep the digits, cut, sort,
 * join with spaces. QuickSort draws its pivots from m_random, so it and PX_ZhiXuanA are not const.
 */
#include "core/NumClass_4.h"
#include "core/NumberText.h"
#include "util/ArrayC.h"

QString NumClass_4::Format_Enter(const QString& x) const
{
    return NumberText::withoutTrailingLineBreaks(x);
}

QString NumClass_4::Format_KongGe(const QString& sa, int Length) const
{
    return NumberText::spacedForm(sa, Length);
}

QString NumClass_4::Format_NotNumber(const QString& sa) const
{
    return NumberText::digitStream(sa);
}

QString NumClass_4::Del_Duplicate(const QString& str, const QString& s) const
{
    return NumberText::withoutDuplicates(str, s);
}

int NumClass_4::Display_zhushu(const QString& str) const
{
    const QString trimmed = str.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // Counts separators, so items must be exactly one space apart: "123 456 789" has two spaces
    // and gives 3.
    return int(trimmed.count(u' ')) + 1;
}

QString NumClass_4::sort4_xtod(const QString& x) const
{
    QStringList digits;
    for (QChar c : x.left(4))
        digits.append(QString(c));
    ArrayC::BubbleSort(digits, 0);
    return digits.join(QString());
}

void NumClass_4::QuickSort(QStringList& list, int Min, int max)
{
    NumberText::quickSort(list, Min, max, m_random);
}

QString NumClass_4::PX_ZhiXuanA(const QString& str, int Length)
{
    const QString stream = NumberText::digitStream(str);
    // The chunk count rounds to nearest, ties to even: 11 digits at width 4 give 3 chunks, the
    // last of 3 digits, while 10 digits give 2 and the last two digits are dropped.
    QStringList chunks =
        NumberText::cutChunks(stream, Length, NumberText::chunkCount(int(stream.size()), Length));
    QuickSort(chunks, 0, int(chunks.size()) - 1);
    // Written chunk by chunk: re-cutting the joined stream would shift every chunk after a
    // short last one that sorted to the front.
    return NumberText::spacedChunks(chunks);
}

QString NumClass_4::js_Other(const QString& str012, const QString& str) const
{
    return NumberText::withoutCharacters(str012, str);
}

int NumClass_4::GetStringPosition(const QString& str, const QString& findstr, int Index) const
{
    // Each search starts one character after the previous hit; no Index-th occurrence gives 0.
    if (Index < 1)
        return 0;
    qsizetype hit = -1;
    for (int i = 0; i < Index; ++i) {
        // Hits may overlap: the third "11" in "1111" is at index 2 and is returned as 3.
        hit = str.indexOf(findstr, hit + 1);
        if (hit < 0)
            return 0;
    }
    return int(hit) + 1;
}
