/*
 * Holds one handler for the whole process behind a mutex and passes each message to it, or to
 * standard error while it is empty.
 */
#include "util/MessageSink.h"

#include <cstdio>
#include <mutex>

namespace MessageSink {
namespace {

std::mutex& handlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

Handler& currentHandler()
{
    // Built on first use, so it is ready even for messages sent during static initialization.
    static Handler handler;
    return handler;
}

} // namespace

void writeToStandardError(const QString& title, const QString& text)
{
    const QByteArray line = QString(title + u": " + text + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

void setHandler(Handler handler)
{
    const std::lock_guard<std::mutex> lock(handlerMutex());
    currentHandler() = std::move(handler);
}

void show(const QString& title, const QString& text, Icon icon)
{
    // Works on a copy, so a handler replaced while it runs is not destroyed under its own call.
    Handler handler;
    {
        const std::lock_guard<std::mutex> lock(handlerMutex());
        handler = currentHandler();
    }
    // Called outside the lock: a handler may open a modal box that runs an event loop.
    if (handler)
        handler(title, text, icon);
    else
        writeToStandardError(title, text);
}

} // namespace MessageSink
