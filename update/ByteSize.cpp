#include "update/ByteSize.h"

#include <array>

namespace ByteSize {

QString format(qint64 bytes)
{
    if (bytes < 0)
        bytes = 0;
    if (bytes < 1000)
        return QString::number(bytes) + u" 字节";

    static constexpr std::array<const char16_t*, 6> units = {u"KB", u"MB", u"GB", u"TB", u"PB", u"EB"};
    // Whole units and the remainder below them, kept in integers so 64-bit counts lose nothing.
    qint64 whole = bytes;
    qint64 fraction = 0;
    qsizetype unit = -1;
    while (whole >= 1000 && unit + 1 < qsizetype(units.size())) {
        fraction = whole % 1024;
        whole /= 1024;
        ++unit;
    }
    const qint64 hundredths = whole * 100 + fraction * 100 / 1024;
    QString digits;
    if (whole >= 100)
        digits = QString::number(whole);
    else if (whole >= 10)
        digits = QString::number(hundredths / 100) + u'.' + QString::number(hundredths / 10 % 10);
    else
        digits = QString::number(hundredths / 100) + u'.' +
                 QString::number(hundredths % 100).rightJustified(2, u'0');
    return digits + u' ' + QString::fromUtf16(units[size_t(unit)]);
}

} // namespace ByteSize
