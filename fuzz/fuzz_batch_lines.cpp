// The batch entry forms' line parser: the first byte picks the form, the rest is the text the
// player typed or pasted. Any text gives rows or a refusal, never a crash; a refusal that names
// a line names one of the text.

#include "FuzzCheck.h"
#include "panelrules/BatchLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

BatchLines::Outcome parse(std::uint8_t form, const QString& text)
{
    switch (form % 7) {
    case 0:
        return BatchLines::positionTolerance(text);
    case 1:
        return BatchLines::splitGroups(text);
    case 2:
        return BatchLines::positionDigits(text);
    case 3:
        return BatchLines::fixedPositionDigits(text, QStringLiteral("千位"));
    case 4:
        return BatchLines::fixedPositionDigits(text, QStringLiteral("个位"));
    case 5:
        return BatchLines::bankers(text, true);
    default:
        return BatchLines::bankers(text, false);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const BatchLines::Outcome outcome = parse(data[0], text);
    // A refusal of the whole text (the fixed-position form with a ":") names no line.
    require(outcome.refusedLine == 0 || outcome.stopped());
    require(outcome.refusedLine <= BatchLines::lines(text).size());
    return 0;
}
