#pragma once
#include "fade/color.h"
#include "platform/window_handle.h"

namespace lumivex {

// The colour that three scroll bars show, read in the order red, green, blue; a position
// above 255 counts as 255 (ColorFromBarValues).
ColorValue ColorFromBars(WindowHandle red_bar, WindowHandle green_bar, WindowHandle blue_bar);

}  // namespace lumivex
