/*
 * Draws a set of numbers as single black dots inside a marked frame and turns such a picture back
 * into the set. draw() and readAtScale() mirror each other: both place everything relative to the
 * frame's top-left corner, so an offset changed in one must change in the other. read() tries the
 * drawn size first and then the factor measured by scaleOf(). readAtScale() checks corners, left
 * edge, version, kind and count in that order, and the first check to fail decides the status.
 */
#include "tools/NumberPicture.h"

#include <QImageReader>
#include <array>
#include <vector>

namespace {
// The frame runs from 5 to 5 + 101 = 106, which leaves a white margin of 5 pixels on each side of
// the 112-pixel image.
constexpr int kOrigin = 5;
constexpr int kScan = 150; // pixels 0-149 in each direction are examined
constexpr std::array<int, 4> kVersionDigits{6, 7, 0, 0};

std::array<int, 3> kindMark(NumberPicture::Kind kind)
{
    return kind == NumberPicture::Kind::A ? std::array<int, 3>{12, 15, 17} : std::array<int, 3>{12, 16, 19};
}

// A grid of set pixels (pure black, not transparent) over the examined area.
class Pixels
{
public:
    explicit Pixels(const QImage& image, int scale)
    {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < kScan; ++y) {
            // Samples the middle of each enlarged dot: at scale 3, dot 5 covers pixels 15 to 17
            // and is read at 16.
            const int sy = y * scale + scale / 2;
            if (sy >= argb.height())
                break;
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(sy));
            for (int x = 0; x < kScan; ++x) {
                const int sx = x * scale + scale / 2;
                if (sx >= argb.width())
                    break;
                const QRgb p = line[sx];
                m_set[std::size_t(y * kScan + x)] = qAlpha(p) != 0 && (p & 0xFFFFFFu) == 0;
            }
        }
    }
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < kScan && y < kScan && m_set[std::size_t(y * kScan + x)];
    }

private:
    std::vector<bool> m_set = std::vector<bool>(kScan * kScan, false);
};

// The whole factor a picture was enlarged by: the width of the top-left corner mark's first row
// of black pixels, halved (the mark is two dots wide).
int scaleOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto black = [&](int x, int y) {
        const QRgb p = argb.pixel(x, y);
        return qAlpha(p) != 0 && (p & 0xFFFFFFu) == 0;
    };
    const int limitX = std::min(argb.width(), 51 * 8);
    const int limitY = std::min(argb.height(), 51 * 8);
    for (int x = 0; x < limitX; ++x)
        for (int y = 0; y < limitY; ++y) {
            if (!black(x, y))
                continue;
            // At scale 3 the mark's first row is 6 pixels wide and gives 3. An odd or single-pixel
            // run cannot be two whole dots and gives 1, so read() makes no second attempt.
            int run = 0;
            while (x + run < argb.width() && black(x + run, y))
                ++run;
            return run >= 2 && run % 2 == 0 ? run / 2 : 1;
        }
    return 1;
}
} // namespace

QImage NumberPicture::draw(const NumberSet& numbers, Kind kind)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb black = qRgb(0, 0, 0);
    const int a = kOrigin;
    const int b = kOrigin;
    auto set = [&](int x, int y) { image.setPixel(x, y, black); };
    // corner marks
    set(a, b), set(a + 1, b), set(a, b + 1);
    set(a, b + 101), set(a, b + 100), set(a + 1, b + 101);
    set(a + 101, b + 101), set(a + 100, b + 101), set(a + 101, b + 100);
    // edge marks
    set(a + 7, b);
    set(a, b + 5), set(a, b + 7), set(a, b + 10);
    // Each version digit has a window of ten pixels on the bottom edge: the 7 at k = 1 lands at a
    // + 2 + 10 + 7 = a + 19.
    for (int k = 0; k < 4; ++k)
        set(a + 2 + 10 * k + kVersionDigits[std::size_t(k)], b + 101);
    for (int y : kindMark(kind))
        set(a + 101, y - kOrigin + b);
    // Count: a dot per non-zero digit in the windows of the count's own digits (a count of
    // 10000 is the one dot 1 in the first window); zero alone is the units dot 0. A window
    // without a dot reads as 0.
    const int count = numbers.count();
    const QString digits = QString::number(count);
    // Right-aligns the digits in the five windows: a count of 123 starts at window 2 and sets dots
    // at b + 62, b + 73 and b + 84.
    const int firstWindow = 5 - int(digits.size());
    for (int i = 0; i < digits.size(); ++i) {
        const int d = digits.at(i).digitValue();
        if (d != 0 || count == 0)
            set(a + 101, b + 41 + 10 * (firstWindow + i) + d);
    }
    // The first two digits choose the column and the last two the row, so 1234 becomes the dot (a
    // + 13, b + 35). Offsets 1 to 100 keep the numbers off the frame lines at 0 and 101.
    numbers.forEach([&](int n) { set(a + 1 + n / 100, b + 1 + n % 100); });
    return image;
}

NumberPicture::ReadResult NumberPicture::read(const QImage& image, Kind expected, const QString& version)
{
    if (image.isNull())
        return {};
    QString versionDigits = version;
    versionDigits.remove(u'.');
    const int own = versionDigits.toInt();
    ReadResult result = readAtScale(image, 1, expected, own);
    // Only missing corners call for another scale; a later failure means that the frame was found
    // at this size.
    if (result.status == Status::Null1) {
        const int scale = scaleOf(image);
        if (scale > 1)
            result = readAtScale(image, scale, expected, own);
    }
    return result;
}

NumberPicture::ReadResult NumberPicture::readAtScale(const QImage& image, int scale, Kind expected, int own)
{
    ReadResult result;
    result.scale = scale;
    const Pixels px(image, scale);
    int a = -1;
    int b = -1;
    // The topmost dot of the leftmost column with a dot is taken as the corner. The break leaves
    // the inner loop only, so the outer condition ends the search.
    for (int x = 0; x <= 50 && a < 0; ++x)
        for (int y = 2; y <= 50; ++y)
            if (px.at(x, y)) {
                a = x;
                b = y;
                break;
            }
    const std::array<std::array<int, 2>, 8> corners{{{a + 1, b},
                                                     {a, b + 1},
                                                     {a, b + 101},
                                                     {a, b + 100},
                                                     {a + 1, b + 101},
                                                     {a + 101, b + 101},
                                                     {a + 100, b + 101},
                                                     {a + 101, b + 100}}};
    // The status is set to the failure of the check that follows, so that each early return
    // already carries its reason.
    result.status = Status::Null1;
    if (a < 0)
        return result;
    for (const auto& c : corners)
        if (!px.at(c[0], c[1]))
            return result;
    result.status = Status::Null2;
    if (!px.at(a, b + 5) || !px.at(a, b + 7) || !px.at(a, b + 10))
        return result;
    int version = 0;
    for (int k = 0; k < 4; ++k) {
        int digit = 0;
        for (int d = 0; d < 10; ++d)
            if (px.at(a + 2 + 10 * k + d, b + 101)) {
                digit = d;
                break;
            }
        version = version * 10 + digit;
    }
    result.status = Status::Null3;
    if (version > own)
        return result;
    // Rows are converted back to origin 5 to match kindMark(). The whole list must be equal, so an
    // extra dot among these 21 rows is refused just like a missing one.
    std::vector<int> marks;
    for (int y = b; y <= b + 20; ++y)
        if (px.at(a + 101, y))
            marks.push_back(y - b + kOrigin);
    const auto wanted = kindMark(expected);
    result.status = Status::Null4;
    if (marks != std::vector<int>(wanted.begin(), wanted.end()))
        return result;
    int dots = 0;
    for (int n = 0; n < NumberSet::kSize; ++n)
        if (px.at(a + 1 + n / 100, b + 1 + n % 100)) {
            result.numbers.set(n);
            ++dots;
        }
    int count = 0;
    // The windows cover b + 41 to b + 90, clear of the kind marks above and the corner marks
    // below.
    for (int w = 0; w < 5; ++w) {
        int digit = 0;
        for (int d = 0; d < 10; ++d)
            if (px.at(a + 101, b + 41 + 10 * w + d))
                digit = d;
        count = count * 10 + digit;
    }
    result.status = count == dots ? Status::Ok : Status::Null5;
    // The numbers were gathered before the count could be compared, so an incomplete set is
    // emptied here.
    if (result.status != Status::Ok)
        result.numbers.clear();
    return result;
}

NumberPicture::ReadResult NumberPicture::readFile(const QString& path, Kind expected)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // A picture far larger than any enlarged number picture is not one; refuse before decoding.
    const QSize size = reader.size();
    // An unreadable file has no valid size either, and the default result already says
    // NotAPicture.
    if (!size.isValid() || size.width() > 4000 || size.height() > 4000)
        return {};
    return read(reader.read(), expected);
}

QString NumberPicture::message(Status status)
{
    switch (status) {
    case Status::Ok:
        return QString();
    case Status::NotAPicture:
        return QStringLiteral("无法读取图片，请选择PNG或BMP格式的号码图片！");
    case Status::Null1:
        return QStringLiteral("图片中找不到完整的定位标记，不是号码图片或图片已损坏！");
    case Status::Null2:
        return QStringLiteral("号码图片的边线标记不完整，图片已损坏！");
    case Status::Null3:
        return QStringLiteral("该号码图片由更新版本的软件生成，请升级软件后再读取！");
    case Status::Null4:
        return QStringLiteral("号码图片的类别不符，不能在此读取！");
    case Status::Null5:
        return QStringLiteral("号码图片中的号码与注数不符，图片不完整！");
    }
    return QString();
}
