#pragma once

#include <QString>
#include <functional>

class QMenu;
class QWidget;

// Builds the menu a number window offers for its result: copy, a file, and the fields the
// numbers can go to. Every entry takes the window's text at the moment it is chosen; the
// entries carry the object names mnu_copy, mnu_file and the names given to deliveries.
class ExportMenu
{
public:
    using TextSource = std::function<QString()>;
    using TextSink = std::function<void(const QString& text)>;
    using Then = std::function<void()>;

    ExportMenu(QWidget* owner, TextSource text, const QString& objectName = {});

    // The text onto the clipboard, then `then` (e.g. the window closes).
    ExportMenu& copy(const QString& caption, Then then = {});
    // The text handed to `save`, which asks for the file.
    ExportMenu& toFile(const QString& caption, TextSink save);
    // The text handed to `deliver`, then `then`.
    ExportMenu& deliver(const QString& name, const QString& caption, TextSink deliver, Then then = {});
    ExportMenu& separator();

    QMenu* menu() const { return m_menu; }

    // Opens the menu under `button`, its left edge at the button's left edge.
    static void popupBelow(QMenu* menu, const QWidget* button);

private:
    QMenu* m_menu;
    TextSource m_text;
};
