/*
 * Set rules for number files and pasted boxes. OccurrenceCounter takes one set per file through
 * add() and then selects numbers by how many files held them; QuickIntersection normalises two
 * texts, turns each into a set and intersects them, or gives up on both if one piece is not a
 * number.
 */
#include "toolrules/SetTolerance.h"

#include "core/NumberText.h"

#include <QStringList>
#include <algorithm>

void OccurrenceCounter::add(const NumberSet& set)
{
    set.forEach([&](int n) { ++m_counts[std::size_t(n)]; });
    ++m_files;
}

NumberSet OccurrenceCounter::select(int min, int max) const
{
    if (min > max)
        std::swap(min, max);
    // The range counts the files a number may be missing from, so it is turned into a range of
    // hits: with 5 files, 0 to 1 missing means 4 to 5 hits.
    const int low = m_files - max;
    const int high = m_files - min;
    return NumberSet::fromPredicate([&](int n) {
        const int c = m_counts[std::size_t(n)];
        return c >= low && c <= high;
    });
}

NumberSet OccurrenceCounter::unionOfAll() const
{
    // Without files the call below would be select(0, -1), which is swapped into a range that
    // takes in zero hits and would return every number.
    if (m_files == 0)
        return NumberSet();
    return select(0, m_files - 1);
}

namespace SetTolerance {
NumberSet complementOfText(QStringView text)
{
    NumberSet present;
    NumberText::forEachCode(text, 4, [&](int code) { present.set(code); });
    return ~present;
}
} // namespace SetTolerance

namespace {
// The delimiter of a box: a space if there is one, else CR LF, else the whole text is one piece.
QStringList piecesOf(const QString& text)
{
    if (text.contains(u' '))
        return text.split(u' ');
    if (text.contains(QStringLiteral("\r\n")))
        return text.split(QStringLiteral("\r\n"));
    return {text};
}

bool markPieces(const QString& text, NumberSet& marks)
{
    for (const QString& piece : piecesOf(text)) {
        if (piece.isEmpty())
            continue;
        bool ok = false;
        const int n = piece.toInt(&ok);
        // toInt() alone also takes a sign, so allDigits() is needed to refuse a piece such as +12.
        if (!ok || n < 0 || n >= NumberSet::kSize || !NumberText::allDigits(piece))
            return false;
        marks.set(n);
    }
    return true;
}
} // namespace

QuickIntersection QuickIntersection::compute(const QString& a, const QString& b)
{
    QuickIntersection out;
    out.normalisedA = NumberText::spacedForm(a, 4);
    out.normalisedB = NumberText::spacedForm(b, 4);
    NumberSet marksA;
    NumberSet marksB;
    if (!markPieces(out.normalisedA, marksA) || !markPieces(out.normalisedB, marksB)) {
        // The result stays empty on failure, but both normalised texts are already filled in.
        out.ok = false;
        return out;
    }
    out.result = marksA & marksB;
    return out;
}

QString QuickIntersection::formatError()
{
    return QStringLiteral("号码格式不正确，请选用【Velaro】系列软件生成规范化号码格式后再试！");
}
