/*
 * Lays out the fixed-size board once in the constructor; later calls only swap texts and pictures.
 * Sizes named in twips become pixels through Twips::toPixels, while line heights and text widths
 * are pixels already. Closing is decided by the guard from setCloseGuard, and without one the
 * window simply closes.
 */
#include "broadcast/NoticeBoardWindow.h"

#include "util/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

constexpr int PictureWidthTwips = 600;
constexpr int PictureHeightTwips = 1200;
// The lefts are 600 twips apart, one picture width, so the digits touch: 8, 48, 88, 128 and 168
// pixels, each 40 wide.
constexpr int PictureLeftTwips[] = {120, 720, 1320, 1920, 2520};
constexpr int LineHeight = 18;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(left, top, width, LineHeight);
    return label;
}

} // namespace

NoticeBoardWindow::NoticeBoardWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setWindowTitle(u"Velaro-开奖播报"_s);
    setObjectName(u"frmNotice"_s);
    setFixedSize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));
    // Showing the board leaves the keyboard focus with the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);

    const int left = Twips::toPixels(PictureLeftTwips[0]);
    const int pictureTop = 2 + LineHeight + 2;
    const int pictureHeight = Twips::toPixels(PictureHeightTwips);
    makeLabel(this, u"lblTitle"_s, u"重庆时时彩："_s, left, 2, 84);
    m_issue = makeLabel(this, u"lblIssue"_s, QString(), left + 84, 2, width() - left - 84);
    for (int i = 0; i < 5; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(u"imgDigit%1"_s.arg(i));
        picture->setGeometry(Twips::toPixels(PictureLeftTwips[i]), pictureTop,
                             Twips::toPixels(PictureWidthTwips), pictureHeight);
        picture->setScaledContents(true);
        m_pictures[size_t(i)] = picture;
    }
    // The rows fill the height exactly: the pictures run from 22 to 102, and the time line ends at
    // 120, the window's height.
    const int timeTop = pictureTop + pictureHeight;
    makeLabel(this, u"lblTimeTitle"_s, u"开奖时间："_s, left, timeTop, 72);
    m_time = makeLabel(this, u"lblTime"_s, QString(), left + 72, timeTop, width() - left - 72);
}

void NoticeBoardWindow::setDraw(const QString& issue, const QString& time)
{
    m_issue->setText(issue);
    m_time->setText(time);
}

void NoticeBoardWindow::setPicture(int index, const QString& picturePath)
{
    // Without this check, size_t(index) would turn -1 into a huge index.
    if (index < 0 || index >= int(m_pictures.size()))
        return;
    // A missing picture leaves the place empty rather than showing a stale digit.
    m_pictures[size_t(index)]->setPixmap(QPixmap(picturePath));
}

void NoticeBoardWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    event->accept();
}
