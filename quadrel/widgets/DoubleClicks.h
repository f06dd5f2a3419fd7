#pragma once

#include <functional>

class QWidget;

// Calls `handler` on each double-click on `widget`; the widget itself then does nothing with
// it (a field keeps its text unselected).
void onDoubleClick(QWidget* widget, std::function<void()> handler);
