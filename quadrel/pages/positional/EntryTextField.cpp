/*
 * Fixes the entry field at about three text lines and makes a double-click clear it instead of
 * selecting a word.
 */
#include "pages/positional/EntryTextField.h"

#include <QMouseEvent>

EntryTextField::EntryTextField(const QString& name, QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setTabChangesFocus(true);
    const int lines = 3;
    setFixedHeight(fontMetrics().lineSpacing() * lines + 2 * frameWidth() + 8);
}

void EntryTextField::mouseDoubleClickEvent(QMouseEvent* event)
{
    clear();
    event->accept();
}
