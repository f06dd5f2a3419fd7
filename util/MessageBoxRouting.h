#pragma once

#include "util/MessageSink.h"

#include <QMessageBox>
#include <functional>

class QWidget;

// Shows the messages of MessageSink in message boxes, for the programs with windows: the icon
// the message asks for, the owner window's icon, modal over the owner while it is shown. Without
// a widget application the messages stay on standard error; a message from another thread is
// shown once the application's thread gets to it.
class MessageBoxRouting
{
public:
    // The window a box belongs to; nullptr for none. Without a provider, the active window.
    using ParentProvider = std::function<QWidget*()>;

    static void install(ParentProvider parentProvider = {});
    // Back to standard error.
    static void uninstall();

    static QMessageBox::Icon boxIcon(MessageSink::Icon icon);

    // Tests: each box, fully set up, goes to the handler instead of being shown; empty restores.
    using BoxHandler = std::function<void(QMessageBox& box)>;
    static void setBoxHandlerForTest(BoxHandler handler) { s_boxHandler = std::move(handler); }

private:
    static void route(const ParentProvider& parentProvider, const QString& title, const QString& text,
                      MessageSink::Icon icon);
    static void showBox(const ParentProvider& parentProvider, const QString& title, const QString& text,
                        MessageSink::Icon icon);

    static inline BoxHandler s_boxHandler;
};
