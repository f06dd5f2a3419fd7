#include "core/NumberText.h"

#include <QSet>
#include <QStringView>
#include <algorithm>
#include <utility>

namespace NumberText {

namespace {

// Appends chunk and a space unless that would pass the output limit.
bool appendSpaced(QString& out, QStringView chunk)
{
    if (out.size() + chunk.size() + 1 > kFormattedLimit)
        return false;
    out.append(chunk);
    out.append(u' ');
    return true;
}

// Literal rule: a piece is dropped when it occurs anywhere in the result so far.
QString withoutDuplicatesLiteral(const QList<QStringView>& pieces, const QString& separator)
{
    QString result = pieces.first().toString();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QStringView piece = pieces.at(i);
        if (!QStringView(result).contains(piece)) {
            result.append(separator);
            result.append(piece);
        }
    }
    return result;
}

// With a one-character separator no piece contains the separator, so a piece occurs in the
// result only inside one kept piece; when all pieces have one width that means it equals a
// kept piece, and a set of the kept pieces decides the same as the substring search.
QString withoutDuplicatesSameWidth(const QList<QStringView>& pieces, QChar separator)
{
    QSet<QStringView> seen;
    seen.reserve(pieces.size());
    QString result;
    result.reserve(pieces.size() * (pieces.first().size() + 1));
    result.append(pieces.first());
    seen.insert(pieces.first());
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QStringView piece = pieces.at(i);
        if (seen.contains(piece))
            continue;
        seen.insert(piece);
        result.append(separator);
        result.append(piece);
    }
    return result;
}

QString withoutDuplicateCharacters(const QString& text)
{
    QString result;
    QSet<QChar> seen;
    for (QChar c : text) {
        if (seen.contains(c))
            continue;
        seen.insert(c);
        result.append(c);
    }
    return result;
}

// Hole-based partition around a randomly chosen pivot; returns the pivot's final index.
// Both walks stop on texts equal to the pivot, which keeps runs of equal texts balanced.
int partition(QStringList& list, int low, int high, QRandomGenerator& random)
{
    const int pivotIndex = int(random.bounded(low, high + 1));
    QString pivot = std::move(list[pivotIndex]);
    if (pivotIndex != low)
        list[pivotIndex] = std::move(list[low]);
    int i = low; // the hole
    int j = high;
    while (i < j) {
        while (i < j && pivot < list.at(j))
            --j;
        if (i < j)
            list[i++] = std::move(list[j]); // hole moves to j
        while (i < j && list.at(i) < pivot)
            ++i;
        if (i < j)
            list[j--] = std::move(list[i]); // hole moves to i
    }
    list[i] = std::move(pivot);
    return i;
}

} // namespace

bool isSetSeparator(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case u',':
    case u'.':
    case u';':
        return true;
    default:
        return false;
    }
}

bool allDigits(const QString& x)
{
    return std::all_of(x.cbegin(), x.cend(), isDigit);
}

int divideRoundHalfEven(int numerator, int denominator)
{
    const int quotient = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

QString withoutTrailingLineBreaks(const QString& x)
{
    qsizetype end = x.size();
    while (end >= 2 && x.at(end - 2) == u'\r' && x.at(end - 1) == u'\n')
        end -= 2;
    return x.left(end);
}

QString digitStream(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (isDigit(c))
            out.append(c);
    return out;
}

QString withoutCharacters(const QString& source, const QString& remove)
{
    QString out;
    out.reserve(source.size());
    for (QChar c : source)
        if (!remove.contains(c))
            out.append(c);
    return out;
}

QString withoutDuplicates(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return QString();
    if (separator.isEmpty())
        return withoutDuplicateCharacters(text);

    const QList<QStringView> pieces = QStringView(text).split(separator);
    if (separator.size() == 1) {
        const qsizetype width = pieces.first().size();
        const bool sameWidth =
            std::all_of(pieces.cbegin(), pieces.cend(), [width](QStringView p) { return p.size() == width; });
        if (sameWidth)
            return withoutDuplicatesSameWidth(pieces, separator.at(0));
    }
    return withoutDuplicatesLiteral(pieces, separator);
}

int chunkCount(int length, int width)
{
    if (width < 1 || length < 1)
        return 0;
    return divideRoundHalfEven(length, width);
}

QStringList cutChunks(const QString& stream, int width, int count)
{
    QStringList chunks;
    if (width < 1)
        return chunks;
    chunks.reserve(count);
    for (int i = 0; i < count; ++i) {
        const qsizetype from = qsizetype(i) * width;
        if (from >= stream.size())
            break;
        chunks.append(stream.mid(from, width));
    }
    return chunks;
}

QString spacedChunks(const QStringList& chunks)
{
    qsizetype wanted = 0;
    for (const QString& c : chunks)
        wanted += c.size() + 1;
    QString out;
    out.reserve(std::min<qsizetype>(wanted, kFormattedLimit));
    for (const QString& c : chunks)
        if (!appendSpaced(out, c))
            break;
    return out;
}

QString spacedForm(const QString& text, int width)
{
    if (width < 1)
        return QString();
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar c : text)
        if (!isSetSeparator(c))
            cleaned.append(c);

    QString out;
    out.reserve(std::min<qsizetype>(cleaned.size() + cleaned.size() / width + 1, kFormattedLimit));
    const QStringView view(cleaned);
    for (qsizetype from = 0; from < view.size(); from += width)
        if (!appendSpaced(out, view.mid(from, std::min<qsizetype>(width, view.size() - from))))
            break;
    return out;
}

void quickSort(QStringList& list, int low, int high, QRandomGenerator& random)
{
    low = std::max(low, 0);
    high = std::min<int>(high, int(list.size()) - 1);
    // Recurse into the smaller part and loop on the larger, so the depth stays logarithmic.
    while (low < high) {
        const int b = partition(list, low, high, random);
        if (b - low < high - b) {
            quickSort(list, low, b - 1, random);
            low = b + 1;
        } else {
            quickSort(list, b + 1, high, random);
            high = b - 1;
        }
    }
}

} // namespace NumberText
