#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the programs put a window of their own choosing: at the wanted place when it fits,
// otherwise moved the least so that the whole window stays on the screen a player sees.
namespace ScreenPlacement {

// The top-left corner for a window frame of frameSize wanted at `wanted`, shifted into
// `available`; a frame larger than the area keeps its top-left corner (title bar) inside it.
QPoint fitted(QPoint wanted, QSize frameSize, const QRect& available);

// Moves the top-level window so that its frame's top-left corner is at `wanted`, fitted to
// the available geometry of the screen under that place (the window's own screen when no
// screen is there).
void placeOnScreen(QWidget* window, QPoint wanted);

} // namespace ScreenPlacement
