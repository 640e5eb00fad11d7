/*
 * Starts and stops window timers with SetTimer and KillTimer; with no callback, each tick arrives
 * as WM_TIMER.
 */
#include "platform/window_timers.h"

#include <windows.h>

namespace lumivex {

void StartWindowTimer(WindowHandle window, std::uintptr_t id, unsigned milliseconds) {
    ::SetTimer(window, id, milliseconds, nullptr);
}

void StopWindowTimer(WindowHandle window, std::uintptr_t id) {
    ::KillTimer(window, id);
}

}  // namespace lumivex
