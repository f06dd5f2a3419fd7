/*
 * Stops oversized texts before a text field takes them in. An event filter on the application sees
 * key presses, context menus and drops ahead of their receivers, finds the text field behind each
 * and asks about the length of the text. Returning true from the filter swallows the event, so the
 * field stays unchanged; false lets it run its normal course. The context menu goes another way:
 * its paste entry is rewired to make the check when it is chosen.
 */
#include "widgets/PasteGuard.h"

#include "setwork/TextLimit.h"
#include "widgets/Clipboard.h"
#include "widgets/Notice.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// The text field an event goes to: line edits take their events themselves, the text edits
// through their viewport (mouse, menu, drop) or themselves (keys).
QWidget* fieldOf(QObject* receiver)
{
    if (auto* line = qobject_cast<QLineEdit*>(receiver))
        return line;
    if (qobject_cast<QTextEdit*>(receiver) || qobject_cast<QPlainTextEdit*>(receiver))
        return static_cast<QWidget*>(receiver);
    auto* widget = qobject_cast<QWidget*>(receiver);
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    // A child of a text edit counts only when it is the viewport; another widget placed inside the
    // edit yields no field.
    if (auto* text = qobject_cast<QTextEdit*>(parent); text && text->viewport() == widget)
        return text;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(parent); plain && plain->viewport() == widget)
        return plain;
    return nullptr;
}

bool isReadOnly(const QWidget* field)
{
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(field))
        return text->isReadOnly();
    // Callers pass a field found by fieldOf(), so what is neither of the other two kinds is a
    // QPlainTextEdit; a null or another widget would break the cast.
    return static_cast<const QPlainTextEdit*>(field)->isReadOnly();
}

void paste(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->paste();
    else if (auto* text = qobject_cast<QTextEdit*>(field))
        text->paste();
    else
        static_cast<QPlainTextEdit*>(field)->paste();
}

QMenu* standardMenu(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->createStandardContextMenu();
    if (auto* text = qobject_cast<QTextEdit*>(field))
        return text->createStandardContextMenu();
    return static_cast<QPlainTextEdit*>(field)->createStandardContextMenu();
}

bool clipboardFits()
{
    return PasteGuard::admits(Clipboard::wholeText().size());
}

// Watches the events of the whole application for the pastes a text field does by itself.
class PasteFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            return contextMenu(watched, static_cast<QContextMenuEvent*>(event));
        case QEvent::Drop:
            return drop(watched, static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    // True (the key swallowed) when the paste is refused.
    static bool keyPress(QObject* watched, QKeyEvent* key)
    {
        if (!key->matches(QKeySequence::Paste))
            return false;
        QWidget* field = fieldOf(watched);
        if (!field || isReadOnly(field))
            return false;
        return !clipboardFits();
    }

    // While the clipboard holds too much, the field's standard menu comes with a paste entry
    // that refuses it; otherwise the field shows its menu itself.
    static bool contextMenu(QObject* watched, QContextMenuEvent* event)
    {
        QWidget* field = fieldOf(watched);
        if (!field || field->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        // Asks TextLimit directly, not admits(): opening the menu brings no message, choosing
        // paste does.
        if (TextLimit::fits(Clipboard::wholeText().size()))
            return false;
        QMenu* menu = standardMenu(field);
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste"))
                continue;
            // Without this the field's own paste would still run beside the checked one.
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, field, [target = QPointer<QWidget>(field)] {
                // Checked again at the click, as the clipboard may have changed while the menu was
                // open; the pointer is null if the field has gone.
                if (target && clipboardFits())
                    paste(target);
            });
        }
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    static bool drop(QObject* watched, QDropEvent* event)
    {
        QWidget* field = fieldOf(watched);
        const QMimeData* data = event->mimeData();
        if (!field || isReadOnly(field) || !data || !data->hasText())
            return false;
        if (PasteGuard::admits(data->text().size()))
            return false;
        // Ignored and swallowed: the event is marked as not taken, and the field never sees it.
        event->ignore();
        return true;
    }
};

} // namespace

namespace PasteGuard {

bool admits(qsizetype chars)
{
    if (TextLimit::fits(chars))
        return true;
    Notice::info(TextLimit::pasteTooLargeMessage());
    return false;
}

void install()
{
    // The filter belongs to the application and dies with it; the pointer then turns null, so a
    // later application gets a filter of its own.
    static QPointer<PasteFilter> filter;
    if (filter || !qApp)
        return;
    filter = new PasteFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace PasteGuard
