#pragma once

#include <QString>

// Keys of info.ini that the companion programs read and write.
namespace FeedKeys {
inline QString userSection()
{
    return QStringLiteral("user");
}
inline QString sysSection()
{
    return QStringLiteral("sys");
}

// Full addresses of the two feeds (section sys).
inline QString serviceFeedUrl()
{
    return QStringLiteral("FeedUrl");
}
inline QString broadcastFeedUrl()
{
    return QStringLiteral("BroadcastFeedUrl");
}

inline QString latestIssue()
{
    return QStringLiteral("latestqh");
}
inline QString latestNumber()
{
    return QStringLiteral("latestjh");
}
inline QString latestTime()
{
    return QStringLiteral("latesttm");
}
inline QString previousIssue(int k)
{
    return QStringLiteral("qh_pre_%1").arg(k);
}
inline QString previousNumber(int k)
{
    return QStringLiteral("jh_pre_%1").arg(k);
}
inline QString previousTime(int k)
{
    return QStringLiteral("tm_pre_%1").arg(k);
}
} // namespace FeedKeys
