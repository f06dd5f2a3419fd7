/*
 * Cuts the digit runs of free text into fixed-width numbers and writes numbers back as zero-padded
 * text parted by spaces. codes() finds each run and leaves the cutting to flushRun(). numbers()
 * does both in one pass at width four and collects a set, so repeats merge there. Nothing is kept
 * between calls.
 */
#include "toolrules/NumberScan.h"

#include "setwork/SetText.h"

#include <QStringList>

namespace {
void flushRun(ScannedCodes& out, QStringView run, int width)
{
    // Cutting starts at the left and drops the tail: 1234567 at width 4 has whole = 7 / 4 * 4 = 4,
    // which gives code 1234, and the three digits left count as one skipped piece.
    const qsizetype whole = run.size() / width * width;
    for (qsizetype from = 0; from < whole; from += width) {
        int code = 0;
        for (qsizetype i = from; i < from + width; ++i)
            code = code * 10 + (run.at(i).unicode() - u'0');
        out.codes.push_back(code);
    }
    if (whole != run.size())
        ++out.skipped;
}

QString padded(int code, int width)
{
    return QString::number(code).rightJustified(width, u'0');
}
} // namespace

namespace NumberScan {

ScannedCodes codes(QStringView text, int width)
{
    ScannedCodes out;
    // flushRun() divides by width, so zero must not get that far.
    if (width < 1)
        return out;
    qsizetype start = -1;
    // The extra step at i == text.size() counts as a non-digit, which flushes a run that reaches
    // the end of the text.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool digit = i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9';
        if (digit && start < 0)
            start = i;
        else if (!digit && start >= 0) {
            flushRun(out, text.mid(start, i - start), width);
            start = -1;
        }
    }
    return out;
}

NumberSet numbers(QStringView text, int* skipped, int* pieces)
{
    NumberSet set;
    // A direct walk: the file tool reads large files and needs no code list.
    int run = 0;
    int value = 0;
    int shortPieces = 0;
    int wholePieces = 0;
    // Clearing value as well keeps the digits of a short piece out of the next run: "12 3456"
    // gives 3456 and one short piece.
    auto endRun = [&] {
        if (run % 4 != 0)
            ++shortPieces;
        run = 0;
        value = 0;
    };
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            value = value * 10 + (c.unicode() - u'0');
            if (++run % 4 == 0) {
                set.set(value);
                value = 0;
                ++wholePieces;
            }
        } else if (run > 0) {
            endRun();
        }
    }
    if (run > 0)
        endRun();
    if (skipped)
        *skipped = shortPieces;
    if (pieces)
        *pieces = wholePieces;
    return set;
}

QString setText(const NumberSet& set, bool spaceAfterEach)
{
    QString out = SetText::write(set);
    if (spaceAfterEach && !out.isEmpty())
        out.append(u' ');
    return out;
}

QString codeText(const std::vector<bool>& present, int width)
{
    QString out;
    for (int code = 0; code < int(present.size()); ++code) {
        if (!present[std::size_t(code)])
            continue;
        if (!out.isEmpty())
            out.append(u' ');
        out.append(padded(code, width));
    }
    return out;
}

QString codeList(const std::vector<int>& codes, int width)
{
    QStringList parts;
    parts.reserve(qsizetype(codes.size()));
    for (int code : codes)
        parts.append(padded(code, width));
    return parts.join(u' ');
}

} // namespace NumberScan
