/*
 * Builds icon files in memory, field by field, and gives them to ClsIcon whole, malformed or cut
 * short. The whole file is put together from a directory and from bitmap and PNG images whose
 * corner pixels are known, so the tests can compare decoded pixels with what was written.
 * Malformed files are made from separate header and entry pieces with freely chosen values. The
 * last test is independent of icons and checks how a window is placed on top.
 */
#include "util/ClsIcon.h"
#include "util/compC.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

struct ImageShape
{
    int size;
    int bits; // 32 or 24 bit bitmap, 0 for PNG
};

// Eight images as "lm2.ico" has them; index 7 is the one every window shows.
const QList<ImageShape> kShapes = {{16, 32}, {20, 24}, {24, 32}, {32, 24},
                                   {40, 32}, {48, 0},  {64, 32}, {96, 24}};
const QRgb kOpaqueRed = qRgba(255, 0, 0, 255);
const QRgb kOpaqueBlue = qRgba(0, 0, 255, 255);

// Icon files are little-endian, so the bytes are written in that order whatever the machine uses.
void putU16(QByteArray& bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void putU32(QByteArray& bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

// A bitmap entry: BITMAPINFOHEADER, colour rows bottom-up, then the AND mask. 32-bit images
// are opaque red; 24-bit ones are blue with the top-left pixel masked out.
QByteArray bitmapImage(int size, int bits)
{
    QByteArray bytes;
    putU32(bytes, 40);
    putU32(bytes, quint32(size));
    // In an icon the bitmap header gives twice the image height, because it counts the colour rows
    // and the mask rows together.
    putU32(bytes, quint32(size * 2));
    putU16(bytes, 1);
    putU16(bytes, quint16(bits));
    // Six zero fields bring the header to the 40 bytes stated in its first field: 4 + 4 + 4 + 2 +
    // 2 + 24.
    for (int i = 0; i < 6; ++i)
        putU32(bytes, 0);
    // Bitmap rows are padded to a multiple of four bytes. A 24-bit row of 20 pixels has 60 bytes
    // and stays at 60; one of 5 pixels would grow from 15 to 16.
    const int stride = (size * bits / 8 + 3) & ~3;
    for (int row = 0; row < size; ++row) {
        QByteArray line(stride, '\0');
        for (int x = 0; x < size; ++x) {
            // The bytes of a pixel are blue, green, red and, with 32 bits, alpha. Setting bytes 2
            // and 3 gives opaque red, and setting byte 0 gives blue.
            char* p = line.data() + x * bits / 8;
            if (bits == 32) {
                p[2] = char(0xFF);
                p[3] = char(0xFF);
            } else {
                p[0] = char(0xFF);
            }
        }
        bytes += line;
    }
    // The mask has one bit for each pixel, padded to 32 bits: a width of 20 takes 4 bytes and a
    // width of 40 takes 8.
    const int maskStride = ((size + 31) / 32) * 4;
    for (int row = 0; row < size; ++row) {
        QByteArray line(maskStride, '\0');
        // Rows are stored from the bottom up, so the last one written is the top of the image. The
        // highest bit of its first byte belongs to the leftmost pixel.
        const bool topRow = row == size - 1;
        if (bits == 24 && topRow)
            line[0] = char(0x80);
        bytes += line;
    }
    return bytes;
}

// Only the bottom-right pixel is opaque, so checking two opposite corners shows both that
// transparency survives and that the image is not flipped.
QByteArray pngImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(size - 1, size - 1, kOpaqueRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray iconFile(const QList<ImageShape>& shapes)
{
    // The directory comes first in the file but states the length of each image, so all images are
    // encoded before it is written.
    QList<QByteArray> images;
    for (const ImageShape& shape : shapes)
        images.append(shape.bits == 0 ? pngImage(shape.size) : bitmapImage(shape.size, shape.bits));
    QByteArray file;
    putU16(file, 0);
    putU16(file, 1);
    putU16(file, quint16(shapes.size()));
    // The first image follows the 6-byte header and one 16-byte entry for each image. With the
    // eight shapes that is 6 + 128 = 134.
    quint32 offset = quint32(6 + 16 * shapes.size());
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        const ImageShape& shape = shapes.at(i);
        // Width and height have one byte each, and the format uses 0 for 256.
        file.append(char(shape.size >= 256 ? 0 : shape.size));
        file.append(char(shape.size >= 256 ? 0 : shape.size));
        file.append('\0');
        file.append('\0');
        putU16(file, 1);
        putU16(file, quint16(shape.bits == 0 ? 32 : shape.bits));
        putU32(file, quint32(images.at(i).size()));
        putU32(file, offset);
        offset += quint32(images.at(i).size());
    }
    for (const QByteArray& image : images)
        file += image;
    return file;
}

QByteArray header(quint16 reserved, quint16 type, quint16 count)
{
    QByteArray bytes;
    putU16(bytes, reserved);
    putU16(bytes, type);
    putU16(bytes, count);
    return bytes;
}

// Makes a 16-byte entry that claims a 16 x 16 image of 32 bits. In a file with a single entry the
// image data starts at 6 + 16 = 22, which is the offset used in the rows below.
QByteArray entry(quint32 size, quint32 offset)
{
    QByteArray bytes(8, '\0');
    bytes[0] = char(16);
    bytes[1] = char(16);
    bytes[4] = 1;
    bytes[6] = 32;
    putU32(bytes, size);
    putU32(bytes, offset);
    return bytes;
}

} // namespace

class TestClsIcon : public QObject
{
    Q_OBJECT

private slots:
    void loadsDirectoryAndDecodesEveryImage();
    void setsWindowIconAndKeepsDefaultWhenMissing();
    void missingFileIsRefused();
    void malformedDirectory_data();
    void malformedDirectory();
    void truncatedFilesNeverCrash();
    void topMostMovesWithoutResizing();
};

void TestClsIcon::loadsDirectoryAndDecodesEveryImage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lm2.ico"_s);
    {
        // The block closes the file, so its contents are written out before ClsIcon opens it by
        // path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(iconFile(kShapes));
    }
    ClsIcon icon;
    QVERIFY(icon.LoadFromFile(path));
    QCOMPARE(icon.imageCount(), int(kShapes.size()));
    for (int i = 0; i < icon.imageCount(); ++i) {
        const ImageShape& shape = kShapes.at(i);
        QCOMPARE(icon.entries().at(i).width, shape.size);
        // Converted to one format, so the pixel comparisons do not depend on which format the
        // decoder returns.
        const QImage image = icon.imageAt(i).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(QString::number(i)));
        QCOMPARE(image.size(), QSize(shape.size, shape.size));
        const int last = shape.size - 1;
        switch (shape.bits) {
        case 32:
            QCOMPARE(image.pixel(0, 0), kOpaqueRed);
            QCOMPARE(image.pixel(last, last), kOpaqueRed);
            break;
        case 24:
            // Only alpha is compared for the masked pixel. Its right-hand neighbour must be
            // opaque, which shows that the mask hides one pixel and not a whole byte's worth.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(image.pixel(1, 0), kOpaqueBlue);
            QCOMPARE(image.pixel(last, last), kOpaqueBlue);
            break;
        default:
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(image.pixel(last, last), kOpaqueRed);
        }
    }
    // With eight images the last valid index is 7, so these are the nearest invalid ones on either
    // side.
    QVERIFY(icon.imageAt(8).isNull());
    QVERIFY(icon.imageAt(-1).isNull());
}

void TestClsIcon::setsWindowIconAndKeepsDefaultWhenMissing()
{
    ClsIcon icon;
    QVERIFY(icon.LoadFromData(iconFile(kShapes)));
    QWidget window;
    QVERIFY(icon.SetWndIcon(&window, 7));
    QVERIFY(window.windowIcon().availableSizes().contains(QSize(96, 96)));

    QPixmap ownPixmap(8, 8);
    ownPixmap.fill(Qt::green);
    const QIcon own(ownPixmap);
    window.setWindowIcon(own);
    QVERIFY(!icon.SetWndIcon(&window, 8));
    // Equal cache keys mean that the window still has the very icon set above, so the refused call
    // did not replace it.
    QCOMPARE(window.windowIcon().cacheKey(), own.cacheKey());

    ClsIcon fewer;
    QVERIFY(fewer.LoadFromData(iconFile(kShapes.mid(0, 3))));
    QVERIFY(!fewer.SetWndIcon(&window, 7));
    QCOMPARE(window.windowIcon().cacheKey(), own.cacheKey());
    QVERIFY(!icon.SetWndIcon(nullptr, 0));
}

void TestClsIcon::missingFileIsRefused()
{
    QTemporaryDir dir;
    ClsIcon icon;
    QVERIFY(!icon.LoadFromFile(dir.filePath(u"absent.ico"_s)));
    QVERIFY(!icon.LoadFromFile(dir.path()));
    QCOMPARE(icon.imageCount(), 0);
    QVERIFY(icon.iconAt(0).isNull());
}

// loads is the expected result of reading the directory alone. Rows with true have at least one
// complete entry, though none of their images can be decoded.
void TestClsIcon::malformedDirectory_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("count");

    const QByteArray png = pngImage(16);
    QTest::newRow("empty") << QByteArray() << false << 0;
    // The length is given because the text contains zero bytes, at which a plain string would end.
    QTest::newRow("short header") << QByteArray("\0\0\1", 3) << false << 0;
    QTest::newRow("no images") << header(0, 1, 0) << false << 0;
    QTest::newRow("not an icon") << header(0, 7, 1) + entry(4, 22) + QByteArray(4, 'x') << false << 0;
    QTest::newRow("garbage") << QByteArray("GIF89a this is no icon at all") << false << 0;
    // The header promises eight entries, but only two whole ones and five bytes follow. Just the
    // two complete entries count.
    QTest::newRow("directory cut short")
        << header(0, 1, 8) + entry(4, 0) + entry(4, 0) + QByteArray(5, '\0') << true << 2;
    // The offset plus the image size goes beyond the largest signed 32-bit number, so a range
    // check that adds them as int would overflow.
    QTest::newRow("offset past end") << header(0, 1, 1) + entry(quint32(png.size()), 0x7FFFFFF0) + png << true
                                     << 1;
    // In 32 bits 0xFFFFFFFF + 22 wraps round to 21, which would look like an end inside the file.
    QTest::newRow("size past end") << header(0, 1, 1) + entry(0xFFFFFFFF, 22) + png << true << 1;
    QTest::newRow("zero size") << header(0, 1, 1) + entry(0, 22) + png << true << 1;
    // The 40 bytes are a correct bitmap header for a 16 x 16 image with no pixel rows behind it.
    QTest::newRow("bitmap header lies")
        << header(0, 1, 1) + entry(40, 22) + bitmapImage(16, 32).left(40) << true << 1;
    QTest::newRow("random image bytes")
        << header(0, 1, 1) + entry(64, 22) + QByteArray(64, char(0xA5)) << true << 1;
}

void TestClsIcon::malformedDirectory()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, loads);
    QFETCH(int, count);
    ClsIcon icon;
    QCOMPARE(icon.LoadFromData(data), loads);
    QCOMPARE(icon.imageCount(), count);
    for (int i = 0; i < count; ++i)
        QVERIFY(icon.imageAt(i).isNull());
    QWidget window;
    // An image that cannot be decoded must be refused here too, even when its directory was
    // accepted.
    QVERIFY(!icon.SetWndIcon(&window, 0));
}

void TestClsIcon::truncatedFilesNeverCrash()
{
    const QByteArray full = iconFile(kShapes);
    // 37 shares no factor with the 16-byte entries, so the cuts fall at changing places within the
    // header, the entries and the image data. Length 0 is included, the full file is not.
    for (qsizetype length = 0; length < full.size(); length += 37) {
        ClsIcon icon;
        // The result is ignored because both outcomes are allowed. imageCount decides how many
        // images are tried.
        icon.LoadFromData(full.left(length));
        for (int i = 0; i < icon.imageCount(); ++i) {
            const QImage image = icon.imageAt(i);
            // An image whose bytes are cut off is either refused or decoded at its full size.
            if (!image.isNull())
                QCOMPARE(image.width(), kShapes.at(i).size);
        }
    }
}

void TestClsIcon::topMostMovesWithoutResizing()
{
    QWidget form;
    form.resize(220, 120);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The two 999 values are a size that must have no effect: the window moves to 30, 40 and stays
    // 220 x 120.
    compC::SetWindowTopMost(&form, 30, 40, 999, 999);
    QCOMPARE(form.pos(), QPoint(30, 40));
    QCOMPARE(form.size(), QSize(220, 120));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its window flags are changed, so the window has to be shown again
    // after it is put on top.
    QVERIFY(form.isVisible());
    // There is nothing to compare for a null window; the call only has to return.
    compC::SetWindowTopMost(nullptr, 0, 0, 0, 0);
}

QTEST_MAIN(TestClsIcon)
#include "tst_clsicon.moc"
