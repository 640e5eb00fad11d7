/*
 * Shows or hides a window with ShowWindow and drops the returned previous state.
 */
#include "platform/window_visibility.h"

#include <windows.h>

namespace lumivex {

void SetWindowShown(WindowHandle window, bool shown) {
    ::ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
}

}  // namespace lumivex
