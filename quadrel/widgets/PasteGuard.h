#pragma once

#include <QtGlobal>

// The one gate every paste passes. A text beyond TextLimit is refused with a message and the
// field stays as it was, so no paste freezes the window or fills its memory.
//  - The paste keys of pages, panels and tools read the clipboard through Clipboard::text().
//  - install() guards what the text fields paste by themselves (Ctrl+V, Shift+Insert, the
//    context menu's paste entry, a dropped text) in every window of the application.
namespace PasteGuard {

// True when a text of that many characters may go into a field; otherwise tells the player.
bool admits(qsizetype chars);

// Guards the text fields of the whole application; calling it again changes nothing.
void install();

} // namespace PasteGuard
