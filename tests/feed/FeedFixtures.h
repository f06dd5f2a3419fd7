#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The sample feeds under fixtures/ (the folder comes from the build as QUADREL_FEED_FIXTURES).
namespace FeedFixtures {

// The service feed of ten draws, 20130823-015 to the newest 20130823-024.
inline QByteArray serviceFeed()
{
    QFile file(QStringLiteral(QUADREL_FEED_FIXTURES "/service_feed.xml"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return file.readAll();
}

} // namespace FeedFixtures
