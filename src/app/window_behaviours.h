#pragma once
#include "platform/window_handle.h"

namespace lumivex {

// Makes the window topmost without moving or resizing it.
void KeepOnTop(WindowHandle window);
// The opposite: no longer topmost.
void ReleaseOnTop(WindowHandle window);
// Centres the window across the screen and on the line at 42.5 % of its height.
void PlaceNearCentre(WindowHandle window);
// Lets the user move the window with the mouse: the window system's own move loop.
void DragWindow(WindowHandle window);

}  // namespace lumivex
