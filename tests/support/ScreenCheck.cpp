/*
 * Checks that a window really appears on the screen, using a grab of the screen and not a
 * rendering by the widget itself. verifyPainted() shows the widget, checks its size and passes it
 * to verifyDrawn(), which grabs and examines it repeatedly until nothing is blank or the time is
 * up. blankParts() does the examining and returns a list of complaints, empty on success: one
 * colour filling nearly the whole area, or a visible caption that does not stand out from its
 * background. Widget coordinates are converted to picture pixels first, as the two differ on
 * scaled screens.
 */
#include "ScreenCheck.h"

#include <QAbstractButton>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace ScreenCheck {
namespace {

// Above this share of one colour a picture is taken for an empty box.
constexpr double kMostOfTheArea = 0.95;
// A caption stands out when at least this many of its pixels differ clearly from its background.
constexpr int kCaptionPixels = 3;
// Compared with the sum of the differences in red, green and blue. White against a grey of 240
// gives 3 * 15 = 45 and does not count; a grey of 239 gives 48 and does.
constexpr int kClearDifference = 48;
constexpr int kWaitMs = 3000;

// share is a number of sampled pixels, not a fraction; it is meaningful in relation to total.
struct ColourCount
{
    QRgb colour = 0;
    qsizetype share = 0;
    qsizetype total = 0;
};

// The most frequent colour of `area`, looked at on a grid of `step` pixels.
ColourCount mostFrequentColour(const QImage& picture, const QRect& area, int step)
{
    QHash<QRgb, qsizetype> counts;
    ColourCount result;
    for (int y = area.top(); y <= area.bottom(); y += step)
        for (int x = area.left(); x <= area.right(); x += step) {
            // The alpha bits are set to opaque so that pixels of the same colour fall under one
            // key.
            const QRgb colour = picture.pixel(x, y) | 0xff000000u;
            const qsizetype count = ++counts[colour];
            ++result.total;
            if (count > result.share) {
                result.share = count;
                result.colour = colour;
            }
        }
    return result;
}

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

bool standsOut(const QImage& picture, const QRect& area)
{
    // Every pixel is looked at here, since the strokes of a caption can be one pixel wide and slip
    // through a coarser grid.
    const QRgb background = mostFrequentColour(picture, area, 1).colour;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (difference(picture.pixel(x, y), background) >= kClearDifference &&
                ++differing >= kCaptionPixels)
                return true;
    return false;
}

// Labels and buttons that show a text or a picture.
QString captionOf(const QWidget* widget)
{
    // Text has precedence over a picture. Other kinds of widget give an empty string, which
    // blankParts() skips.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (!label->text().trimmed().isEmpty())
            return label->text().trimmed();
        if (!label->pixmap().isNull())
            return QStringLiteral("(picture)");
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (!button->text().trimmed().isEmpty())
            return button->text().trimmed();
        if (!button->icon().isNull())
            return QStringLiteral("(icon)");
    }
    return {};
}

// `rect` of `widget` in the picture of its top-level window.
QRect inPicture(const QWidget& widget, const QRect& rect, const QImage& picture)
{
    const QWidget* top = widget.window();
    // On a screen scaled by 1.5 a window 1000 wide gives a picture 1500 wide, so x = 10 becomes
    // 15. The result is clipped to the picture, which keeps later pixel reads within bounds.
    const double scale = top->width() > 0 ? double(picture.width()) / top->width() : 1.0;
    const QRect inTop(widget.mapTo(top, rect.topLeft()), rect.size());
    const QRect scaled(QPoint(int(inTop.left() * scale), int(inTop.top() * scale)),
                       QSize(int(inTop.width() * scale), int(inTop.height() * scale)));
    return scaled & picture.rect();
}

} // namespace

QImage onScreen(const QWidget& window)
{
    const QWidget* top = window.window();
    QScreen* screen = top->screen();
    // The null image returned here is reported by blankParts() as "nothing painted", so
    // verifyDrawn() keeps trying.
    if (!top->isVisible() || screen == nullptr)
        return {};
    return screen->grabWindow(top->winId()).toImage();
}

QString blankParts(const QWidget& widget, const QImage& picture)
{
    if (picture.isNull())
        return QStringLiteral("nothing painted");
    QStringList blank;
    const QRect area = inPicture(widget, widget.rect(), picture);
    if (area.isEmpty())
        return QStringLiteral("not on the picture");
    // A step of 2 samples about a quarter of the pixels, enough for judging a large area.
    const ColourCount most = mostFrequentColour(picture, area, 2);
    if (most.share > kMostOfTheArea * double(most.total))
        blank << QStringLiteral("one colour (#%1) over %2% of the area")
                     .arg(most.colour & 0xffffffu, 6, 16, QLatin1Char('0'))
                     .arg(100 * most.share / most.total);
    // findChildren() does not include the widget itself, which may be a label or button too.
    QList<const QWidget*> parts{&widget};
    for (const QWidget* child : widget.findChildren<QWidget*>())
        parts << child;
    for (const QWidget* part : std::as_const(parts)) {
        const QString caption = captionOf(part);
        if (caption.isEmpty() || !part->isVisible())
            continue;
        // A caption mostly scrolled out of sight may show only its margin.
        const QRect visible = part->visibleRegion().boundingRect();
        // At a height of 20, 9 visible rows skip the caption and 10 let it be checked. One
        // scrolled away entirely has height 0 and is skipped as well.
        if (visible.height() * 2 < part->height())
            continue;
        const QRect shown = inPicture(*part, visible, picture);
        if (!shown.isEmpty() && !standsOut(picture, shown))
            blank << QStringLiteral("caption \"%1\" not drawn").arg(caption.left(20));
    }
    return blank.join(QStringLiteral("; "));
}

void verifyDrawn(const QWidget& widget, const QString& name)
{
    QCoreApplication::processEvents();
    QImage picture;
    QString blank;
    // Each round takes a new grab. picture and blank live outside the lambda, so the last round is
    // still there for the saved file and the failure message.
    const bool drawn = QTest::qWaitFor(
        [&] {
            picture = onScreen(widget);
            blank = blankParts(widget, picture);
            return blank.isEmpty();
        },
        kWaitMs);
    const QString dir = qEnvironmentVariable("QUADREL_SCREENSHOT_DIR");
    // Saved before the check below, which returns on failure, so the picture of a failing window
    // is kept too.
    if (!dir.isEmpty() && !picture.isNull()) {
        QDir().mkpath(dir);
        picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    QVERIFY2(drawn, qPrintable(name + QStringLiteral(": ") + blank));
}

void verifyPainted(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // A window smaller than its minimum size hint would cut off content. Without a layout the
    // default hint is -1 by -1, so such a widget passes.
    QVERIFY2(widget.width() >= widget.minimumSizeHint().width() &&
                 widget.height() >= widget.minimumSizeHint().height(),
             qPrintable(name));
    verifyDrawn(widget, name);
}

} // namespace ScreenCheck
