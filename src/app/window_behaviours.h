#pragma once
#include <cstdint>

#include "platform/window_handle.h"

namespace lumivex {

// Makes the window topmost without moving or resizing it.
void KeepOnTop(WindowHandle window);
// The opposite: no longer topmost.
void ReleaseOnTop(WindowHandle window);
// Another program has been activated (WM_ACTIVATEAPP): a shown topmost window is
// brought back above it on the screen now, and again a quarter of a second and a second
// later, since without a window manager the other program's window can come over it a
// moment after its activation, though not in the window order.
void StayOnTopOfOtherPrograms(WindowHandle window);
// A WM_TIMER of the window: true when it was one of those two, now done.
bool OnStayOnTopTimer(WindowHandle window, std::uintptr_t timer);
// Posted to a window of ours on WM_ACTIVATEAPP, so that StayOnTopOfOtherPrograms runs
// once the activation itself is over.
inline constexpr unsigned kStayOnTopMessage = 0x8000 + 1;  // WM_APP + 1
// Centres the window across the screen and on the line at 42.5 % of its height.
void PlaceNearCentre(WindowHandle window);
// Lets the user move the window with the mouse: the window system's own move loop.
void DragWindow(WindowHandle window);

}  // namespace lumivex
