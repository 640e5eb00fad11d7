#pragma once
#include <cstdint>

#include "platform/window_handle.h"

namespace lumivex {

// Makes the window topmost without moving or resizing it.
void KeepOnTop(WindowHandle window);
// The opposite: no longer topmost.
void ReleaseOnTop(WindowHandle window);
// Keeps a shown topmost window of ours above other programs' windows on the screen: when
// another program is activated, the window is brought back above it now, and again a
// quarter of a second and a second later. Without a window manager (Wine on a bare X
// display) the other program's window can come over it a moment after its activation,
// though not in the window order. The window procedure hands it every message first;
// true when the message was one of its own and is done.
bool HandleStayOnTopMessage(WindowHandle window, unsigned message, std::uintptr_t wparam);
// Centres the window across the screen and on the line at 42.5 % of its height.
void PlaceNearCentre(WindowHandle window);
// Lets the user move the window with the mouse: the window system's own move loop.
void DragWindow(WindowHandle window);

}  // namespace lumivex
