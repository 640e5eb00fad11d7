#pragma once
#include "platform/window_handle.h"

namespace lumivex {

// ShowWindow with SW_SHOW (true) or SW_HIDE (false). Works on another program's windows
// too; a window that has gone is left alone by the window system.
void SetWindowShown(WindowHandle window, bool shown);

}  // namespace lumivex
