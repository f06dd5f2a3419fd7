#pragma once

#include <QString>
#include <QStringList>

// Whether a record read from a feed may replace the draws of info.ini. A feed that went
// backwards (an older copy served by a cache, a mirror behind) or contradicts itself must
// never overwrite newer draws.
namespace FeedRecordRule {
// Empty when the record may be taken; otherwise why not. Every issue (newest first) must be a
// valid issue, each strictly older than the one before, and the newest not older than the stored
// newest issue. A stored issue that is empty or no valid issue does not hold a record back.
QString refusal(const QStringList& issuesNewestFirst, const QString& storedIssue);
} // namespace FeedRecordRule
