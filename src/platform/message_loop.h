#pragma once

namespace lumivex {

// The program's main loop: takes messages until WM_QUIT and hands keyboard messages
// of the dialog navigation window (Tab, Enter for the default button) to its
// navigation first. Returns the exit status WM_QUIT carried.
int RunMessageLoop();

// Ends the program at once: every window goes, no further handler runs.
[[noreturn]] void EndProgramNow(int exit_status);

}  // namespace lumivex
