// Draws the pictures the programs ship: the broadcaster's digit pictures and the two icon files.
//   make_media numpic OUTPUT_DIR      digits 0-9 in the colours b, g, o, p, r as "<digit><colour>.png"
//   make_media icon OUTPUT_FILE lm|lm2
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>
#include <QtEndian>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Both sizes fix the tile in digitPicture(), which insets it by 4 pixels at the sides and 24 at
// top and bottom, giving 72 x 112.
constexpr int PictureWidth = 80; // twice the board's 40 x 80 pixel places, for sharp scaling
constexpr int PictureHeight = 160;
// iconFile() writes the images in this order, so inserting or reordering a size changes which
// image sits at index 7.
constexpr std::array IconSizes = {16, 20, 24, 32, 40, 48, 64, 128}; // index 7 is the windows' image

// The letter goes into the file name, so two rows with the same letter would overwrite each
// other's pictures. The light colour is the top of the tile's gradient; the dark one is the bottom
// and, darkened further, the outline.
struct Colour
{
    char letter;
    QColor light;
    QColor dark;
};

const std::array<Colour, 5> Colours = {{
    {'b', QColor(0x4f, 0x9d, 0xf7), QColor(0x15, 0x4f, 0xb8)},
    {'g', QColor(0x5c, 0xd1, 0x6f), QColor(0x17, 0x80, 0x2e)},
    {'o', QColor(0xff, 0xb3, 0x4d), QColor(0xd4, 0x63, 0x00)},
    {'p', QColor(0xc3, 0x7b, 0xf0), QColor(0x6e, 0x2a, 0xa8)},
    {'r', QColor(0xff, 0x6b, 0x6b), QColor(0xb8, 0x14, 0x14)},
}};

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write leaves
// an existing file at the path as it was.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The order matters: a short write counts as a failure and stops the chain before commit(),
    // and the destructor then discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

// Encoding in memory gives iconFile() the byte length of an image before anything is written to
// disk.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage digitPicture(int digit, const Colour& colour)
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill the area around the tile would hold
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A rounded tile with a soft gradient; everything outside it stays transparent.
    const QRectF tile(4, 24, PictureWidth - 8, PictureHeight - 48);
    // Both points share the left edge, which makes the gradient run straight down.
    QLinearGradient gradient(tile.topLeft(), tile.bottomLeft());
    gradient.setColorAt(0, colour.light);
    gradient.setColorAt(1, colour.dark);
    // The 3 pixel pen is centred on the tile's edge, so the outline reaches 1.5 pixels outwards,
    // from x = 2.5 to 77.5, and still fits the image.
    painter.setPen(QPen(colour.dark.darker(130), 3));
    painter.setBrush(gradient);
    painter.drawRoundedRect(tile, 14, 14);

    QFont font(u"DejaVu Sans"_s);
    font.setBold(true);
    // A size in pixels, unlike one in points, does not change with the screen's resolution.
    font.setPixelSize(80);
    painter.setFont(font);
    // The half-transparent shadow is painted first, moved 2 right and 3 down, so that the white
    // digit covers most of it.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(tile.translated(2, 3), Qt::AlignCenter, QString::number(digit));
    painter.setPen(Qt::white);
    painter.drawText(tile, Qt::AlignCenter, QString::number(digit));
    return image;
}

QImage iconImage(int size, bool windowIcon)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the shape's smoothed edge inside the image: size 16 gives an area
    // from 0.5 to 15.5.
    const QRectF area(0.5, 0.5, size - 1.0, size - 1.0);
    const QColor light = windowIcon ? QColor(0x3d, 0x8b, 0xfd) : QColor(0xff, 0x5a, 0x4f);
    const QColor dark = windowIcon ? QColor(0x0b, 0x3d, 0x91) : QColor(0xa8, 0x12, 0x12);
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    if (windowIcon)
        painter.drawRoundedRect(area, size * 0.2, size * 0.2);
    else
        painter.drawEllipse(area);

    QFont font(u"DejaVu Sans"_s);
    font.setBold(true);
    // The letter grows with the icon: 16 gives int(9.92) = 9 pixels and 128 gives 79. The floor of
    // 8 would take effect for sizes up to 12.
    font.setPixelSize(qMax(8, int(size * 0.62)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, windowIcon ? u"Q"_s : u"L"_s);
    return image;
}

// An icon file whose images are stored as PNG, as Windows has read them since Vista.
QByteArray iconFile(bool windowIcon)
{
    // The images are encoded first because the directory in front of them states each one's length
    // and offset.
    QList<QByteArray> images;
    for (const int size : IconSizes)
        images.append(png(iconImage(size, windowIcon)));

    QByteArray file;
    // Both helpers convert to little-endian, the byte order of icon files, whatever the order of
    // the building machine.
    auto put16 = [&file](quint16 value) {
        const quint16 le = qToLittleEndian(value);
        file.append(reinterpret_cast<const char*>(&le), 2);
    };
    auto put32 = [&file](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        file.append(reinterpret_cast<const char*>(&le), 4);
    };
    put16(0);
    put16(1);
    put16(quint16(images.size()));
    // The image data starts after the 6 byte header and one 16 byte entry per image: with eight
    // sizes, at 6 + 16 * 8 = 134.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = IconSizes[size_t(i)];
        // Width and height have one byte each, and the format uses 0 for 256. The present sizes
        // all fit as they are.
        file.append(char(size >= 256 ? 0 : size));
        file.append(char(size >= 256 ? 0 : size));
        file.append(char(0)); // colour count
        file.append(char(0)); // reserved
        put16(1);             // planes
        put16(32);            // bits per pixel
        put32(quint32(images.at(i).size()));
        put32(offset);
        // The next image starts where this one ends, so the loop below has to append the data in
        // the order of the entries.
        offset += quint32(images.at(i).size());
    }
    for (const QByteArray& image : images)
        file.append(image);
    return file;
}

int usage()
{
    QTextStream(stderr) << "usage: make_media numpic OUTPUT_DIR | make_media icon OUTPUT_FILE lm|lm2\n";
    return 2;
}

} // namespace

// Returns 0 on success, 1 when a folder or file cannot be written and 2 for wrong arguments.
// Surplus arguments are ignored.
int main(int argc, char* argv[])
{
    // Drawing text with QFont needs a QGuiApplication, so it exists before the first picture is
    // made.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == u"numpic") {
        const QDir dir(args.at(2));
        if (!dir.mkpath(u"."_s))
            return 1;
        for (int digit = 0; digit <= 9; ++digit) {
            for (const Colour& colour : Colours) {
                const QString name = QString::number(digit) + QLatin1Char(colour.letter) + u".png"_s;
                // The first failure ends the program; pictures written before it stay in the
                // folder.
                if (!writeFile(dir.filePath(name), png(digitPicture(digit, colour))))
                    return 1;
            }
        }
        return 0;
    }
    if (args.size() >= 4 && args.at(1) == u"icon") {
        // The kind is checked before any drawing, so a wrong word leaves the output file
        // untouched.
        if (args.at(3) != u"lm" && args.at(3) != u"lm2")
            return usage();
        return writeFile(args.at(2), iconFile(args.at(3) == u"lm2")) ? 0 : 1;
    }
    return usage();
}
