/*
 * Converts line breaks between the editor and its users: text leaves with CR LF and comes in with
 * plain line feeds, the clipboard included.
 */
#include "widgets/MultiLineField.h"

#include "widgets/Clipboard.h"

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
    // The pairs go first: replacing lone CRs first would turn "a\r\nb" into "a\n\nb", with an
    // extra blank line.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}

void MultiLineField::copyToClipboard() const
{
    Clipboard::setText(modelText());
}

void MultiLineField::pasteFromClipboard()
{
    // When the clipboard yields no text, the field keeps what it has.
    if (const std::optional<QString> text = Clipboard::text())
        setModelText(*text);
}

void MultiLineField::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
