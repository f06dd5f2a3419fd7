/*
 * Installs a MessageSink handler that turns messages into modal boxes. Each message passes through
 * route, which sends it to standard error, to the application's thread or on to showBox. The
 * parent provider travels inside the installed handler.
 */
#include "util/MessageBoxRouting.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

void MessageBoxRouting::install(ParentProvider parentProvider)
{
    MessageSink::setHandler([provider = std::move(parentProvider)](const QString& title, const QString& text,
                                                                   MessageSink::Icon icon) {
        route(provider, title, text, icon);
    });
}

void MessageBoxRouting::uninstall()
{
    MessageSink::setHandler({});
}

QMessageBox::Icon MessageBoxRouting::boxIcon(MessageSink::Icon icon)
{
    switch (icon) {
    case MessageSink::Icon::Information:
        return QMessageBox::Information;
    case MessageSink::Icon::Warning:
        return QMessageBox::Warning;
    case MessageSink::Icon::Critical:
        return QMessageBox::Critical;
    case MessageSink::Icon::Question:
        return QMessageBox::Question;
    case MessageSink::Icon::None:
        return QMessageBox::NoIcon;
    }
    // Reached only by a value outside the enumeration; without a default label, compilers can warn
    // when a new icon is not handled.
    return QMessageBox::Information;
}

void MessageBoxRouting::route(const ParentProvider& parentProvider, const QString& title, const QString& text,
                              MessageSink::Icon icon)
{
    QCoreApplication* app = QCoreApplication::instance();
    // The cast also gives null when no application object exists, so app is not used before this
    // check.
    if (qobject_cast<QApplication*>(app) == nullptr) {
        MessageSink::writeToStandardError(title, text);
        return;
    }
    // The queued call goes through MessageSink::show again, so the handler installed at delivery
    // time decides, and the sending thread does not wait for the box.
    if (QThread::currentThread() != app->thread()) {
        // Widgets live on the application's thread only.
        QMetaObject::invokeMethod(
            app, [title, text, icon] { MessageSink::show(title, text, icon); }, Qt::QueuedConnection);
        return;
    }
    showBox(parentProvider, title, text, icon);
}

void MessageBoxRouting::showBox(const ParentProvider& parentProvider, const QString& title,
                                const QString& text, MessageSink::Icon icon)
{
    // A provider that returns null means no owner; the active window is used only when there is no
    // provider.
    QWidget* owner = parentProvider ? parentProvider() : QApplication::activeWindow();
    // A hidden owner (a program living in the background) lends its icon but not its place.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok,
                    owner != nullptr && owner->isVisible() ? owner : nullptr);
    if (owner != nullptr)
        box.setWindowIcon(owner->window()->windowIcon());
    if (s_boxHandler)
        s_boxHandler(box);
    else
        box.exec();
}
