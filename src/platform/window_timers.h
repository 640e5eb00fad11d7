#pragma once
#include <cstdint>

#include "platform/window_handle.h"

namespace lumivex {

// A timer of the window: WM_TIMER with `id` arrives in its queue every `milliseconds`
// until stopped. Starting it again restarts it.
void StartWindowTimer(WindowHandle window, std::uintptr_t id, unsigned milliseconds);
void StopWindowTimer(WindowHandle window, std::uintptr_t id);

}  // namespace lumivex
