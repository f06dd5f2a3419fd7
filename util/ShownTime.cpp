/*
 * Formats a time with a fixed pattern; an invalid one gives an empty string.
 */
#include "util/ShownTime.h"

#include <QDateTime>

QString ShownTime::text(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
