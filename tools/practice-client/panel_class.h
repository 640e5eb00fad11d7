#pragma once
#include <windows.h>

namespace lumivex::practice {

// Registers (once per process) a plain window class of this name that paints its text
// on one line in a frame, in the font WM_SETFONT gave it (ControlFont() until then, and
// WM_GETFONT tells which), and tells its parent about a click with WM_COMMAND /
// BN_CLICKED. The
// client's icons, statics, glyphs and toolbar are such panels, and so is any class a
// scenario names that the window system does not know. False when it cannot.
bool EnsurePanelClass(HINSTANCE instance, const char* class_name);

}  // namespace lumivex::practice
