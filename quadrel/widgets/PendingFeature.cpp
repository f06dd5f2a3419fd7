/*
 * Disables a widget or an action and gives it the shared tooltip text, for actions also as the
 * status tip.
 */
#include "widgets/PendingFeature.h"

#include <QAction>
#include <QWidget>

void PendingFeature::mark(QWidget* widget)
{
    widget->setEnabled(false);
    widget->setToolTip(tooltip());
}

void PendingFeature::mark(QAction* action)
{
    action->setEnabled(false);
    action->setToolTip(tooltip());
    action->setStatusTip(tooltip());
}
