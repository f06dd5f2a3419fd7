/*
 * Converts between lists of two- or three-digit parts and four-digit numbers. Each conversion
 * scans its input into codes with NumberScan, then either builds a NumberSet and returns it
 * through fromSet or, for extract, fills a presence table of parts. Sets and tables merge
 * duplicates, so a count can be lower than the number of codes read, and merged duplicates are not
 * added to leftOver. convert only maps a window mode to toFour or extract with the matching part.
 */
#include "toolrules/Conversions.h"

#include "core/NumberAttributes.h"
#include "toolrules/NumberScan.h"

#include <algorithm>
#include <vector>

namespace Conversions {

int width(Part part)
{
    return part == Part::FrontTwo || part == Part::BackTwo ? 2 : 3;
}

// Division keeps the front digits and the remainder keeps the back ones. Leading zeros are lost in
// the int: 0012 gives 0 for FrontTwo and 12 for BackThree.
int partOf(int n, Part part)
{
    switch (part) {
    case Part::FrontTwo:
        return n / 100;
    case Part::BackTwo:
        return n % 100;
    case Part::FrontThree:
        return n / 10;
    case Part::BackThree:
        return n % 1000;
    }
    return 0;
}

namespace {
Outcome fromSet(const NumberSet& set, int leftOver)
{
    return {NumberScan::setText(set), set.count(), leftOver};
}

// A table indexed by code, so that the predicates below test a part in one step for each of the
// numbers. Every code must be below the table's size, hence codes must be scanned with the same
// width.
std::vector<bool> presence(const std::vector<int>& codes, int partWidth)
{
    std::vector<bool> present(partWidth == 2 ? 100 : 1000, false);
    for (int code : codes)
        present[std::size_t(code)] = true;
    return present;
}

Part frontPart(int partWidth)
{
    return partWidth == 2 ? Part::FrontTwo : Part::FrontThree;
}
Part backPart(int partWidth)
{
    return partWidth == 2 ? Part::BackTwo : Part::BackThree;
}
} // namespace

Outcome composeDirect(const QString& front, const QString& back, int partWidth)
{
    const ScannedCodes f = NumberScan::codes(front, partWidth);
    const ScannedCodes b = NumberScan::codes(back, partWidth);
    const std::size_t rows = std::min(f.codes.size(), b.codes.size());
    // Starts with the short pieces of both lists and the unpaired rows: five front codes against
    // three back codes add 2. The loop then adds the pairs that do not fit together.
    int leftOver = f.skipped + b.skipped + int(std::max(f.codes.size(), b.codes.size()) - rows);
    NumberSet set;
    for (std::size_t k = 0; k < rows; ++k) {
        // Two-digit parts share no digit, so 12 and 34 always join to 1234. Any other width is
        // handled as three digits.
        if (partWidth == 2) {
            set.set(f.codes[k] * 100 + b.codes[k]);
        } else if (f.codes[k] % 100 == b.codes[k] / 10) {
            // 123 and 234 agree on 23, so the front gives 1230 and only the last digit 4 of the
            // back is added.
            set.set(f.codes[k] * 10 + b.codes[k] % 10);
        } else {
            ++leftOver;
        }
    }
    return fromSet(set, leftOver);
}

Outcome composeFree(const QString& front, const QString& back, int partWidth)
{
    const ScannedCodes f = NumberScan::codes(front, partWidth);
    const ScannedCodes b = NumberScan::codes(back, partWidth);
    const std::vector<bool> inFront = presence(f.codes, partWidth);
    const std::vector<bool> inBack = presence(b.codes, partWidth);
    const Part fp = frontPart(partWidth);
    const Part bp = backPart(partWidth);
    // Goes over the numbers instead of over the pairs of codes. Three-digit parts need no test of
    // the middle digits here, because both parts are cut from the same number and so agree by
    // themselves.
    const NumberSet set = NumberSet::fromPredicate(
        [&](int n) { return inFront[std::size_t(partOf(n, fp))] && inBack[std::size_t(partOf(n, bp))]; });
    return fromSet(set, f.skipped + b.skipped);
}

Outcome toFour(const QString& source, Part part)
{
    const ScannedCodes s = NumberScan::codes(source, width(part));
    const std::vector<bool> wanted = presence(s.codes, width(part));
    // Keeps the numbers whose part is wanted: 12 as FrontTwo gives 1200 to 1299, while 234 as
    // BackThree gives the ten numbers 0234, 1234 and so on to 9234.
    const NumberSet set =
        NumberSet::fromPredicate([&](int n) { return bool(wanted[std::size_t(partOf(n, part))]); });
    return fromSet(set, s.skipped);
}

Outcome extract(const QString& source, Part part)
{
    const ScannedCodes s = NumberScan::codes(source, 4);
    std::vector<bool> present(width(part) == 2 ? 100 : 1000, false);
    int count = 0;
    for (int n : s.codes) {
        const std::size_t code = std::size_t(partOf(n, part));
        // Counts a part only when it is first seen: 1234 and 1256 both give 12 for FrontTwo and
        // count once.
        if (!present[code]) {
            present[code] = true;
            ++count;
        }
    }
    return {NumberScan::codeText(present, width(part)), count, s.skipped};
}

Outcome groupToStraight(const QString& source)
{
    const ScannedCodes s = NumberScan::codes(source, 4);
    const NumberAttributes& attributes = NumberAttributes::instance();
    // Holds group values, not the numbers themselves. Orderings of the same digits share one group
    // value, so the second pass over the numbers finds every ordering of each source number.
    NumberSet keys;
    for (int n : s.codes)
        keys.set(attributes.groupValue(n));
    const NumberSet set =
        NumberSet::fromPredicate([&](int n) { return keys.test(attributes.groupValue(n)); });
    return fromSet(set, s.skipped);
}

Outcome convert(const QString& source, Mode mode)
{
    switch (mode) {
    case Mode::FrontTwoToFour:
        return toFour(source, Part::FrontTwo);
    case Mode::BackTwoToFour:
        return toFour(source, Part::BackTwo);
    case Mode::FrontThreeToFour:
        return toFour(source, Part::FrontThree);
    case Mode::BackThreeToFour:
        return toFour(source, Part::BackThree);
    case Mode::ExtractFrontTwo:
        return extract(source, Part::FrontTwo);
    case Mode::ExtractBackTwo:
        return extract(source, Part::BackTwo);
    case Mode::ExtractFrontThree:
        return extract(source, Part::FrontThree);
    case Mode::ExtractBackThree:
        return extract(source, Part::BackThree);
    }
    return {};
}

} // namespace Conversions
