#include "feed/SingleMessage.h"

bool SingleMessage::show(const QString& title, const QString& text, MessageSink::Icon icon)
{
    if (m_open)
        return false;
    // A modal box runs its own event loop, during which polls go on and may fail again.
    m_open = true;
    MessageSink::show(title, text, icon);
    m_open = false;
    return true;
}
