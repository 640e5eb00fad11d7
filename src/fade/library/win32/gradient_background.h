#pragma once
#include "fade/color.h"
#include "platform/window_handle.h"

namespace lumivex {

// Paints the window's background as a vertical gradient of 256 horizontal bands, from
// exactly `top` in the first band to exactly `bottom` in the last (GradientBandColors).
// A window that is not there is left alone.
void PaintGradientBackground(WindowHandle window, ColorValue top, ColorValue bottom);

}  // namespace lumivex
