#pragma once

#include "util/MessageSink.h"

#include <QString>

// Shows a message unless one of the same owner is still open, so a background program that
// fails every few seconds never stacks boxes.
class SingleMessage
{
public:
    // False when a message was already open and this one was dropped.
    bool show(const QString& title, const QString& text, MessageSink::Icon icon);
    bool isOpen() const { return m_open; }

private:
    bool m_open = false;
};
