/*
 * Turns the leading feed rows into draws, converting issue and number to stored form; the first
 * bad row ends the read with an error text and no draws.
 */
#include "feed/ServiceFeedReader.h"

#include "feed/DrawFields.h"

std::optional<QList<FeedDraw>> ServiceFeedReader::read(const QList<FeedDocument::Row>& rows, QString* error)
{
    auto fail = [error](const QString& text) -> std::optional<QList<FeedDraw>> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    // Too few rows fail before any is looked at; rows beyond DrawCount are ignored.
    if (rows.size() < DrawCount)
        return fail(QStringLiteral("%1 rows instead of %2").arg(rows.size()).arg(DrawCount));

    QList<FeedDraw> draws;
    for (int k = 0; k < DrawCount; ++k) {
        const FeedDocument::Row& row = rows.at(k);
        // Must precede the at() calls below, which need indexes 0 to 2 to exist.
        if (row.size() < 3)
            return fail(QStringLiteral("row %1 has %2 attributes").arg(k + 1).arg(row.size()));
        const std::optional<QString> issue = DrawFields::issueFromCompact(row.at(0).trimmed());
        if (!issue)
            return fail(QStringLiteral("row %1: malformed issue \"%2\"").arg(k + 1).arg(row.at(0)));
        const std::optional<QString> number = DrawFields::numberFromList(row.at(1).trimmed());
        if (!number)
            return fail(QStringLiteral("row %1: malformed number \"%2\"").arg(k + 1).arg(row.at(1)));
        // The time is only checked; the draw keeps the feed's own text.
        if (!DrawFields::timeOfDay(row.at(2)))
            return fail(QStringLiteral("row %1: malformed time \"%2\"").arg(k + 1).arg(row.at(2)));
        draws.append(FeedDraw{*issue, *number, row.at(2)});
    }
    return draws;
}
