/*
 * Converts a draw between its texts and integers; zero padding restores lost leading zeros, so
 * digits 42 gives "00042" again.
 */
#include "draws/PastDraw.h"

#include <QLatin1Char>

QString PastDraw::issue() const
{
    return QString::number(day) + u'-' + QStringLiteral("%1").arg(sequence, 3, 10, QLatin1Char('0'));
}

QString PastDraw::number() const
{
    return QStringLiteral("%1").arg(digits, 5, 10, QLatin1Char('0'));
}

PastDraw PastDraw::of(const DrawRecord& draw)
{
    // Position 8 is the dash: "20240105-007" gives day 20240105 and sequence 7.
    return {draw.qh.left(8).toUInt(), quint16(draw.qh.mid(9).toUInt()), draw.jh.toUInt()};
}
