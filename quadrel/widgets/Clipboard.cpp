/*
 * Puts the application clipboard behind a few functions for text and images, with the size check
 * applied only on the way through text().
 */
#include "widgets/Clipboard.h"

#include "widgets/PasteGuard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>

namespace Clipboard {

std::optional<QString> text()
{
    QString text = wholeText();
    if (!PasteGuard::admits(text.size()))
        return std::nullopt;
    return text;
}

QString wholeText()
{
    return QGuiApplication::clipboard()->text();
}

void setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void pasteInto(QPlainTextEdit* field)
{
    // Only a refusal leaves the field alone; an admitted empty text clears it.
    if (const std::optional<QString> pasted = text())
        field->setPlainText(*pasted);
}

QImage image()
{
    return QGuiApplication::clipboard()->image();
}

void setImage(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace Clipboard
