/*
 * Watches a widget through an event filter that runs a handler on each mouse double-click and
 * passes other events on.
 */
#include "widgets/DoubleClicks.h"

#include <QEvent>
#include <QWidget>

namespace {
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        m_handler();
        return true;
    }

private:
    std::function<void()> m_handler;
};
} // namespace

void onDoubleClick(QWidget* widget, std::function<void()> handler)
{
    // No pointer is kept: the filter is a child of the widget, which deletes it.
    new DoubleClickFilter(widget, std::move(handler));
}
