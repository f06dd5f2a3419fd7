#pragma once

#include <QString>
#include <optional>

class QPlainTextEdit;

// The one gate every paste passes. A text beyond TextLimit is refused with a message and the
// field stays as it was, so no paste freezes the window or fills its memory.
//  - The paste keys of pages, panels and tools read the clipboard through clipboardText().
//  - install() guards what the text fields paste by themselves (Ctrl+V, Shift+Insert, the
//    context menu's paste entry, a dropped text) in every window of the application.
namespace PasteGuard {

// The clipboard's text, or nothing (the player told why) when it is too large for a field.
std::optional<QString> clipboardText();

// A paste key's work: the field's text becomes the clipboard's, unless that is refused.
void replaceText(QPlainTextEdit* field);

// True when a text of that many characters may go into a field; otherwise tells the player.
bool admits(qsizetype chars);

// Guards the text fields of the whole application; calling it again changes nothing.
void install();

} // namespace PasteGuard
