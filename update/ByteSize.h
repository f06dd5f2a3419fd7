#pragma once

#include <QString>

// Byte counts as the download window shows them: three significant digits and a unit
// ("512 字节", "1.50 KB", "23.4 MB", "100 GB"). Digits are cut, not rounded, so a value
// never shows more than it is ("1023 KB" shows as "0.99 MB", never "1000 KB").
namespace ByteSize {
QString format(qint64 bytes);
} // namespace ByteSize
