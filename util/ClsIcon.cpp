/*
 * Parses an icon or cursor file into directory entries plus the raw bytes, and decodes an image
 * only when it is asked for. Loading checks just the header and the directory; whether an image
 * lies inside the data is checked when its bytes are fetched. From there the path runs from bytes
 * to QImage to QIcon to window, and an empty result at one stage becomes a null or false result at
 * the next. A failed load leaves the object empty, not with its former contents.
 */
#include "util/ClsIcon.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>
#include <QtEndian>

namespace {

constexpr qsizetype kHeaderSize = 6;
constexpr qsizetype kEntrySize = 16;
constexpr quint16 kTypeIcon = 1;
constexpr quint16 kTypeCursor = 2;

// Reads without a bounds check, so the caller must already know that offset + 2 lies within the
// data.
quint16 readU16(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 readU32(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

// A one-image icon file around a bitmap entry, so that Qt's icon reader can decode it.
QByteArray singleImageIcon(const ClsIcon::DirEntry& entry, const QByteArray& image)
{
    // The zero fill supplies the reserved fields, which are not written below.
    QByteArray file(kHeaderSize + kEntrySize, '\0');
    char* p = file.data();
    qToLittleEndian<quint16>(kTypeIcon, p + 2);
    qToLittleEndian<quint16>(1, p + 4);
    p += kHeaderSize;
    // The directory has one byte per side, so 256 is stored as 0; LoadFromData turns it back.
    p[0] = char(entry.width >= 256 ? 0 : entry.width);
    p[1] = char(entry.height >= 256 ? 0 : entry.height);
    p[2] = char(entry.colorCount);
    qToLittleEndian<quint16>(quint16(entry.planes), p + 4);
    qToLittleEndian<quint16>(quint16(entry.bitCount), p + 6);
    qToLittleEndian<quint32>(quint32(image.size()), p + 8);
    // The image follows directly after the header and the single entry, at byte 6 + 16 = 22.
    qToLittleEndian<quint32>(quint32(kHeaderSize + kEntrySize), p + 12);
    return file + image;
}

// Decodes an uncompressed 24- or 32-bit bitmap entry with its AND mask (set bits are
// transparent); 32-bit images use their own alpha unless it is zero throughout. A null
// image for any other kind, left to Qt's icon reader.
QImage decodeTrueColourBitmap(const QByteArray& dib)
{
    constexpr qint64 kInfoHeaderSize = 40;
    constexpr qint32 kLargestSide = 1024;
    if (dib.size() < kInfoHeaderSize)
        return {};
    // Widened to 64 bits so that a huge header size stays positive and fails the range check
    // below.
    const qint64 headerSize = qFromLittleEndian<quint32>(dib.constData());
    const qint32 width = qFromLittleEndian<qint32>(dib.constData() + 4);
    const qint32 doubledHeight = qFromLittleEndian<qint32>(dib.constData() + 8);
    const int bits = qFromLittleEndian<quint16>(dib.constData() + 14);
    const quint32 compression = qFromLittleEndian<quint32>(dib.constData() + 16);
    // The stored height counts the colour rows and the mask rows together: 64 in the header means
    // an image 32 high.
    const qint32 height = doubledHeight / 2;
    if (headerSize < kInfoHeaderSize || headerSize > dib.size() || compression != 0 ||
        (bits != 24 && bits != 32) || width <= 0 || height <= 0 || width > kLargestSide ||
        height > kLargestSide)
        return {};

    // Rows are padded to whole 4-byte units: 17 pixels of 24 bits take 51 bytes and occupy (408 +
    // 31) / 32 * 4 = 52.
    const qint64 colourStride = (qint64(width) * bits + 31) / 32 * 4;
    const qint64 maskStride = (qint64(width) + 31) / 32 * 4;
    const qint64 maskStart = headerSize + colourStride * height;
    // The colour rows must be complete, while a missing or cut-off mask only means that none is
    // applied.
    if (maskStart > dib.size())
        return {};
    const bool hasMask = maskStart + maskStride * height <= dib.size();
    const auto* bytes = reinterpret_cast<const uchar*>(dib.constData());

    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (qint32 y = 0; y < height; ++y) {
        const uchar* row = bytes + headerSize + colourStride * (height - 1 - y); // rows run bottom-up
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (qint32 x = 0; x < width; ++x) {
            const uchar* p = row + qint64(x) * bits / 8;
            const int alpha = bits == 32 ? p[3] : 255;
            // Remembers whether a 32-bit image uses its alpha channel at all; both passes below
            // depend on it.
            anyAlpha = anyAlpha || (bits == 32 && alpha != 0);
            out[x] = qRgba(p[2], p[1], p[0], alpha);
        }
    }
    // With alpha zero throughout, the image would be invisible. It is made opaque first, and the
    // mask then cuts out the transparent pixels.
    if (bits == 32 && !anyAlpha) {
        for (qint32 y = 0; y < height; ++y) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (qint32 x = 0; x < width; ++x)
                out[x] = out[x] | 0xFF000000u;
        }
    }
    if (hasMask && (bits == 24 || !anyAlpha)) {
        for (qint32 y = 0; y < height; ++y) {
            const uchar* row = bytes + maskStart + maskStride * (height - 1 - y);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (qint32 x = 0; x < width; ++x) {
                // The leftmost pixel is the highest bit of its byte: x = 10 tests byte 1 against
                // 0x80 >> 2 = 0x20.
                if (row[x / 8] & (0x80 >> (x % 8)))
                    out[x] = 0;
            }
        }
    }
    return image;
}

} // namespace

// Clears the old contents before touching the file, so a missing or unreadable file also leaves no
// images behind.
bool ClsIcon::LoadFromFile(const QString& FileName)
{
    m_data.clear();
    m_entries.clear();
    if (!QFileInfo(FileName).isFile())
        return false;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return LoadFromData(file.readAll());
}

bool ClsIcon::LoadFromData(const QByteArray& data)
{
    m_data.clear();
    m_entries.clear();
    if (data.size() < kHeaderSize)
        return false;
    const quint16 type = readU16(data, 2);
    if (readU16(data, 0) != 0 || (type != kTypeIcon && type != kTypeCursor))
        return false;
    const int count = readU16(data, 4);
    QList<DirEntry> entries;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kHeaderSize + qsizetype(i) * kEntrySize;
        // With a stated count of 3 and 40 bytes of data, the entries ending at 22 and 38 are kept
        // and the third, ending at 54, is dropped.
        if (at + kEntrySize > data.size())
            break; // a cut-off directory: keep the entries that are whole
        const auto byteAt = [&](qsizetype offset) {
            // Without the unsigned cast, a side of 200 would come out negative where char is
            // signed.
            return int(static_cast<unsigned char>(data.at(at + offset)));
        };
        DirEntry entry;
        entry.width = byteAt(0) == 0 ? 256 : byteAt(0);
        entry.height = byteAt(1) == 0 ? 256 : byteAt(1);
        entry.colorCount = byteAt(2);
        entry.planes = readU16(data, at + 4);
        entry.bitCount = readU16(data, at + 6);
        entry.bytesInRes = readU32(data, at + 8);
        entry.imageOffset = readU32(data, at + 12);
        entries.append(entry);
    }
    if (entries.isEmpty())
        return false;
    // Stored only once at least one entry is whole, so the entries and the bytes they point into
    // always belong together.
    m_data = data;
    m_entries = entries;
    return true;
}

QByteArray ClsIcon::imageBytes(int index) const
{
    if (index < 0 || index >= m_entries.size())
        return {};
    const DirEntry& entry = m_entries.at(index);
    const qint64 begin = entry.imageOffset;
    const qint64 length = entry.bytesInRes;
    // Subtracting after the first check cannot go negative. In 1000 bytes, an image at 900 with
    // length 200 fails because 200 > 100.
    if (length == 0 || begin > m_data.size() || length > m_data.size() - begin)
        return {};
    return m_data.mid(qsizetype(begin), qsizetype(length));
}

QImage ClsIcon::imageAt(int index) const
{
    const QByteArray bytes = imageBytes(index);
    if (bytes.isEmpty())
        return {};
    static const QByteArray pngSignature("\x89PNG\r\n\x1A\n", 8);
    // A PNG entry is a complete PNG file in itself, so it needs no icon header around it.
    if (bytes.startsWith(pngSignature))
        return QImage::fromData(bytes, "PNG");
    const QImage bitmap = decodeTrueColourBitmap(bytes);
    if (!bitmap.isNull())
        return bitmap;
    // Palette images and other rarer kinds: let Qt's icon reader take a one-image file.
    return QImage::fromData(singleImageIcon(m_entries.at(index), bytes), "ICO");
}

QIcon ClsIcon::iconAt(int index) const
{
    const QImage image = imageAt(index);
    if (image.isNull())
        return {};
    // QPixmap needs a running GUI application, unlike imageAt, which stays with QImage.
    return QIcon(QPixmap::fromImage(image));
}

bool ClsIcon::SetWndIcon(QWidget* window, int index) const
{
    if (window == nullptr)
        return false;
    const QIcon icon = iconAt(index);
    if (icon.isNull())
        return false;
    window->setWindowIcon(icon);
    return true;
}
