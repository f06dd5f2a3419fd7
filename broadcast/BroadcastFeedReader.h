#pragma once

#include "feed/DrawFields.h"
#include "feed/FeedDocument.h"

#include <QList>
#include <QString>
#include <optional>

// The newest draw of the broadcaster's feed.
struct BroadcastDraw
{
    QString issue;    // "yyyyMMdd-nnn"
    QString number;   // five digits
    QString feedTime; // the time as the feed gives it (shown on the notice board)
    DrawFields::HourMinute time;

    QString storedTime() const { return DrawFields::formatHourMinute(time); } // "hh:mm" for info.ini
};

// The broadcaster's feed format: of the root's first child, attribute 1 the digits separated by
// commas, 2 the date, 4 the sequence of the day and 5 the draw time.
class BroadcastFeedReader
{
public:
    static std::optional<BroadcastDraw> read(const QList<FeedDocument::Row>& rows, QString* error = nullptr);
};
