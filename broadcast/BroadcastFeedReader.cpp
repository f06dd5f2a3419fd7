/*
 * Checks the first row of the feed field by field and builds a draw only when every field is well
 * formed. The first failure ends the reading, with its reason in error if the caller passed one.
 */
#include "broadcast/BroadcastFeedReader.h"

std::optional<BroadcastDraw> BroadcastFeedReader::read(const QList<FeedDocument::Row>& rows, QString* error)
{
    auto fail = [error](const QString& text) -> std::optional<BroadcastDraw> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    if (rows.isEmpty())
        return fail(QStringLiteral("no rows"));
    const FeedDocument::Row& row = rows.first();
    // Index 5 is the highest one read below, so six attributes are the least that will do.
    if (row.size() < 6)
        return fail(QStringLiteral("first row has %1 attributes").arg(row.size()));
    const std::optional<QString> number = DrawFields::numberFromList(row.at(1).trimmed());
    if (!number)
        return fail(QStringLiteral("malformed number \"%1\"").arg(row.at(1)));
    const std::optional<QString> issue = DrawFields::issueFromParts(row.at(2).trimmed(), row.at(4).trimmed());
    if (!issue)
        return fail(QStringLiteral("malformed issue \"%1\" / \"%2\"").arg(row.at(2), row.at(4)));
    const std::optional<DrawFields::HourMinute> time = DrawFields::timeOfDay(row.at(5));
    if (!time)
        return fail(QStringLiteral("malformed time \"%1\"").arg(row.at(5)));
    // The time is kept twice: as the feed's own text for display and parsed for storing and
    // reading out.
    return BroadcastDraw{*issue, *number, row.at(5), *time};
}
