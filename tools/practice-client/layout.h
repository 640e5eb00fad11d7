#pragma once
#include <windows.h>

#include <string_view>

namespace lumivex::practice {

// The client's windows are laid out in the pixels of a screen of 96 dots per inch; on a
// denser screen every place and size grows with the density, as the text does, so that
// a caption that fits at 96 fits at any density. The client's controls all show their
// text in ControlFont(), the window system's font for dialogs and controls.

// The screen's density, dots per inch (96 on a usual screen).
int ScreenDpi();
int Scaled(int pixels);
RECT Scaled(const RECT& place);
SIZE Scaled(SIZE size);

HFONT ControlFont();
// The width of `text` in ControlFont() on this screen, in pixels.
int TextWidth(std::string_view text);

}  // namespace lumivex::practice
