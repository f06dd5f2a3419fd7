/*
 * Checks the record against itself first, then its newest issue against the stored one, and
 * returns the first objection as text.
 */
#include "feed/FeedRecordRule.h"

#include "util/IssueNumber.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace FeedRecordRule {

QString refusal(const QStringList& issuesNewestFirst, const QString& storedIssue)
{
    if (issuesNewestFirst.isEmpty())
        return u"没有开奖记录"_s;
    std::optional<IssueNumber> previous;
    for (const QString& text : issuesNewestFirst) {
        const std::optional<IssueNumber> issue = IssueNumber::parse(text);
        if (!issue)
            return u"期号无效：%1"_s.arg(text);
        // An equal issue fails too, so a duplicate refuses the record.
        if (previous && !(*issue < *previous))
            return u"期号未按从新到旧排列：%1 之后是 %2"_s.arg(previous->text(), issue->text());
        previous = issue;
    }
    const std::optional<IssueNumber> stored = IssueNumber::parse(storedIssue.trimmed());
    // The loop has already parsed this same text, so the optional holds a value.
    const IssueNumber newest = *IssueNumber::parse(issuesNewestFirst.first());
    if (stored && newest < *stored)
        return u"最新期号 %1 早于已保存的 %2"_s.arg(newest.text(), stored->text());
    return {};
}

} // namespace FeedRecordRule
