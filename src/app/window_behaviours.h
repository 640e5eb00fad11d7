#pragma once
#include "platform/window_handle.h"

namespace lumivex {

// Makes the window topmost without moving or resizing it, and keeps it above other
// programs' windows on the screen: whenever another program's window comes to the front,
// a shown topmost window of ours is raised above it again. Without a window manager
// (Wine on a bare X display or in its own desktop) the other window would otherwise come
// over it on the screen, though not in the window order.
void KeepOnTop(WindowHandle window);
// The opposite: no longer topmost, and no longer raised.
void ReleaseOnTop(WindowHandle window);
// Centres the window across the screen and on the line at 42.5 % of its height.
void PlaceNearCentre(WindowHandle window);
// Lets the user move the window with the mouse: the window system's own move loop.
void DragWindow(WindowHandle window);

}  // namespace lumivex
