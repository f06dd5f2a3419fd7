// The set text reader of the number tools and the result area: any text gives a set and
// counts; the set written back reads as the same set without a skipped piece; the complement
// of a text reads as the complement of its set.

#include "FuzzCheck.h"
#include "setwork/SetText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const SetText::Read read = SetText::read(text);
    require(read.skipped >= 0 && read.skipped <= read.pieces);
    require(read.set.count() <= read.pieces - read.skipped);

    const QString written = SetText::write(read.set);
    const SetText::Read again = SetText::read(written);
    require(again.set == read.set);
    require(again.skipped == 0);
    require(again.pieces == read.set.count());
    require(SetText::countItems(written) == read.set.count());

    require(SetText::read(SetText::complement(text)).set == ~read.set);
    return 0;
}
