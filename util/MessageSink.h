#pragma once

#include <QString>
#include <functional>

// Where library code sends a message meant for the user. Window programs route it to a
// message box, command-line programs to standard error, tests to a recorder.
namespace MessageSink {
enum class Icon
{
    Information,
    Warning,
    Critical,
    Question,
    None // a plain box without an icon
};

using Handler = std::function<void(const QString& title, const QString& text, Icon icon)>;

void setHandler(Handler handler); // an empty handler restores the default (standard error)
void show(const QString& title, const QString& text, Icon icon = Icon::Information);
// The default route: one line "title: text" on standard error.
void writeToStandardError(const QString& title, const QString& text);
} // namespace MessageSink
