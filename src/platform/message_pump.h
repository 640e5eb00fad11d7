#pragma once
#include "platform/window_handle.h"

namespace lumivex {

// Handles every window message waiting for this thread's windows, user input
// included, then returns. Handlers of other events can run inside it. A WM_QUIT met
// here is put back so the main loop still sees it.
void PumpMessages();

// Sleeps in the message queue until input arrives or `seconds` have passed, then pumps.
// The one way this system rests: no wait spins the processor.
void RestInMessageQueue(double seconds);

// Keyboard navigation (Tab, Enter for the default button) for this window's controls
// while messages are pumped; nullptr turns it off.
void SetDialogNavigationWindow(WindowHandle window);
WindowHandle DialogNavigationWindow();

}  // namespace lumivex
