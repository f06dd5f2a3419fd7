#pragma once

class QWidget;

class compC
{
public:
    // Moves the window to (left, top) in pixels and keeps it above ordinary windows; the size
    // stays as it is.
    static void SetWindowTopMost(QWidget* form, int left, int top, int width, int height);
};
