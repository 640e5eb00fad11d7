#include "fade/library/win32/gradient_background.h"

#include "fade/library/color_conversions.h"
#include "platform/band_painting.h"

namespace lumivex {

void PaintGradientBackground(WindowHandle window, ColorValue top, ColorValue bottom) {
    const auto bands = GradientBandColors(top, bottom);
    PaintHorizontalBands(window, bands);
}

}  // namespace lumivex
