#pragma once
#include <cstdint>
#include <string>

#include "platform/window_handle.h"

namespace lumivex {

// The first top-level window of the class (any caption); nullptr when there is none.
WindowHandle FindTopLevelWindow(const char* class_name);

// The first child of `parent` of the class that comes after `after` in child order
// (nullptr: from the first child). A parent of nullptr stands for the top-level
// windows, as the window system has it. Class names match without regard to case.
WindowHandle FindChildWindow(WindowHandle parent, WindowHandle after, const char* class_name);


// The text the window system keeps for the window (its caption), read without sending
// the window a message, so a window whose program does not answer costs nothing; in the
// ANSI code page, at most 1023 characters.
std::string StoredWindowText(WindowHandle window);

// The class name of a window; empty for nullptr or a window that has gone.
std::string WindowClassName(WindowHandle window);

bool IsWindowShown(WindowHandle window);
bool WindowExists(WindowHandle window);
// Whether the thread that owns the window is tracking a menu (a pop-up menu's loop runs).
bool IsTrackingMenu(WindowHandle window);

// The process that owns the window; 0 when there is none.
uint32_t WindowProcessId(WindowHandle window);

}  // namespace lumivex
