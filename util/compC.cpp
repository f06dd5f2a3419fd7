#include "util/compC.h"

#include <QWidget>

void compC::SetWindowTopMost(QWidget* form, int left, int top, int width, int height)
{
    // Positions are pixels: the window system here has no twips, so callers pass pixels.
    // The size arguments stay for the callers' sake; the window keeps its own size.
    Q_UNUSED(width);
    Q_UNUSED(height);
    if (form == nullptr)
        return;
    form->move(left, top);
    if (form->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // Changing window flags hides a shown window; show it again where it was put.
    const bool wasVisible = form->isVisible();
    form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (wasVisible)
        form->show();
}
