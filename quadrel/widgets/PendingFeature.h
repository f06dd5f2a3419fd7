#pragma once

#include <QString>

class QWidget;
class QAction;

// A control whose window comes with a later version: disabled, with a tooltip saying so, so
// that it is never a silent no-op.
namespace PendingFeature {
inline QString tooltip()
{
    return QStringLiteral("该功能窗口将在后续版本中提供");
}
void mark(QWidget* widget);
void mark(QAction* action);
} // namespace PendingFeature
