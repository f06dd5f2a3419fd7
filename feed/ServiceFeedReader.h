#pragma once

#include "feed/FeedDocument.h"
#include "feed/FeedDraw.h"

#include <QList>
#include <QString>
#include <optional>

// The feed service's format: per row, attribute 0 the eleven-digit issue, 1 the digits
// separated by commas, 2 the draw time; newest row first.
class ServiceFeedReader
{
public:
    static constexpr int DrawCount = 10;

    // The ten newest draws, or nothing when any of them is missing or malformed: the draw file
    // is only ever given a complete record.
    static std::optional<QList<FeedDraw>> read(const QList<FeedDocument::Row>& rows,
                                               QString* error = nullptr);
};
