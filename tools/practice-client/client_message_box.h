#pragma once
#include <windows.h>

namespace lumivex::practice {

// The client's message box is built as its own "#32770" dialog, captioned "America
// Online", from a template with a text ("Static") and one "Button", "OK" - not the
// window system's MessageBox, whose dialog holds hidden buttons for a moment after it
// appears. It is modeless, owned by the main window, and shown at once: a sent message
// that opens one returns straight away. Pressing its button (a click, or Space) or
// closing it writes "message_box_answered" and destroys it. Desktop::ShowClientMessageBox
// opens one.

// Destroys every such box of this main window without a record (a reset).
void CloseClientMessageBoxes(HWND frame);

}  // namespace lumivex::practice
