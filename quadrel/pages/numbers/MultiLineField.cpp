/*
 * Keeps a multi-line code field whose lines break with LF on screen and with CR LF in the model
 * and on the clipboard.
 */
#include "MultiLineField.h"

#include "widgets/PasteGuard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

MultiLineField::MultiLineField(const QString& name, QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setTabChangesFocus(true);
}

QString MultiLineField::modelText() const
{
    QString text = toPlainText();
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

void MultiLineField::setModelText(const QString& text)
{
    QString plain = text;
    // CR LF goes first: with the lone CR replaced before it, "1\r\n2" would end up with two breaks
    // and an empty line between the numbers.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}

void MultiLineField::copyToClipboard() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(modelText());
}

// Replaces the whole text, not just the selection; when the guard yields no text the field stays
// as it is.
void MultiLineField::pasteFromClipboard()
{
    if (const std::optional<QString> text = PasteGuard::clipboardText())
        setModelText(*text);
}

void MultiLineField::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
