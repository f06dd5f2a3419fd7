#pragma once

#include <QString>
#include <optional>

class QImage;
class QPlainTextEdit;

// The program's one way to the system clipboard. Pastes into fields read text(), which keeps
// the paste limit of TextLimit; imports that apply their own limit and messages read
// wholeText(). Every write replaces what the clipboard held, the same on every path.
namespace Clipboard {

// The text for a paste, or nothing (the player told why) when it is too large for a field.
std::optional<QString> text();

// The whole text, unchecked.
QString wholeText();

void setText(const QString& text);

// A paste key's work: the field's text becomes the clipboard's, unless that is refused.
void pasteInto(QPlainTextEdit* field);

QImage image();
void setImage(const QImage& image);

} // namespace Clipboard
