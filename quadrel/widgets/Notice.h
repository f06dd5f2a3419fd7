#pragma once

#include <QString>

// Messages of the condition editors and the window: modal boxes titled "操作提示" unless a
// caller names another title. They go through the message sink, so tests read them and the
// program shows them as boxes.
namespace Notice {
enum class Icon
{
    None,
    Information,
    Error,
};

void show(const QString& text, Icon icon = Icon::Information,
          const QString& title = QStringLiteral("操作提示"));
inline void info(const QString& text)
{
    show(text, Icon::Information);
}
inline void error(const QString& text)
{
    show(text, Icon::Error);
}
inline void plain(const QString& text)
{
    show(text, Icon::None);
}
} // namespace Notice
