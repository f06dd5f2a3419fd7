#include "util/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ScreenPlacement {

QPoint fitted(QPoint wanted, QSize frameSize, const QRect& available)
{
    // Right and bottom edges first, so that a frame too large for the area ends at its left
    // and top edges.
    const int x = std::max(available.left(), std::min(wanted.x(), available.right() + 1 - frameSize.width()));
    const int y =
        std::max(available.top(), std::min(wanted.y(), available.bottom() + 1 - frameSize.height()));
    return {x, y};
}

void placeOnScreen(QWidget* window, QPoint wanted)
{
    if (!window)
        return;
    const QSize frame = window->frameGeometry().size();
    QScreen* screen = QGuiApplication::screenAt(QRect(wanted, frame).center());
    if (!screen)
        screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    window->move(screen ? fitted(wanted, frame, screen->availableGeometry()) : wanted);
}

} // namespace ScreenPlacement
