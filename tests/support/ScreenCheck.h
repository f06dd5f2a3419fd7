#pragma once

#include <QImage>
#include <QString>

class QWidget;

// The check of the screen tests. It looks at what the platform holds of a shown window, the
// pixels really painted and handed to the screen, not at a fresh rendering (QWidget::grab
// paints anew and so cannot see a window that never painted). A picture passes when it is not
// one colour over most of its area and every visible caption (label or button with a text or
// picture) stands out from its own background. With QUADREL_SCREENSHOT_DIR set the pictures
// are kept there for a look by eye.
namespace ScreenCheck {

// The shown window's picture on the screen; a null image when nothing of it was painted.
QImage onScreen(const QWidget& window);

// Empty when `picture` (of `widget`'s top-level window) shows the widget drawn; otherwise what
// is blank, for the failure message.
QString blankParts(const QWidget& widget, const QImage& picture);

// Waits a bounded time for the shown widget to be drawn on the screen and fails the running
// test with the blank parts when it is not.
void verifyDrawn(const QWidget& widget, const QString& name);

// Shows the widget, checks it fits its content at its size, then verifyDrawn.
void verifyPainted(QWidget& widget, const QString& name);

} // namespace ScreenCheck
