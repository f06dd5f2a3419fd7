// A draw feed as the feed service downloads it: any bytes give rows or an error, never a
// crash, no more rows than asked for; a feed read as complete gives ten stored-form draws.

#include "FuzzCheck.h"
#include "feed/DrawFields.h"
#include "feed/FeedDocument.h"
#include "feed/ServiceFeedReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxRows = 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<QList<FeedDocument::Row>> rows = FeedDocument::readRows(xml, kMaxRows, &error);
    if (!rows) {
        require(!error.isEmpty());
        return 0;
    }
    require(rows->size() <= kMaxRows);

    const std::optional<QList<FeedDraw>> draws = ServiceFeedReader::read(*rows, &error);
    if (!draws)
        return 0;
    require(draws->size() == ServiceFeedReader::DrawCount);
    for (const FeedDraw& draw : *draws) {
        require(draw.issue.size() == 12 && draw.issue.at(8) == u'-');
        require(DrawFields::numberFromList(draw.number) == draw.number);
    }
    return 0;
}
