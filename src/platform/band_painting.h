#pragma once
#include <cstdint>
#include <span>

#include "platform/window_handle.h"

namespace lumivex {

// Paints the window's client area as horizontal bands of equal height, one per colour,
// from the top down, across the whole width. Colours are stored colour values (a value
// with the top bit set names a system colour). A window that is not there is left alone;
// the painting lasts until the window is next redrawn.
void PaintHorizontalBands(WindowHandle window, std::span<const int32_t> colors);

}  // namespace lumivex
