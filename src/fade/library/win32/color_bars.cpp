#include "fade/library/win32/color_bars.h"

#include "fade/library/color_conversions.h"
#include "platform/child_controls.h"

namespace lumivex {

ColorValue ColorFromBars(WindowHandle red_bar, WindowHandle green_bar, WindowHandle blue_bar) {
    const int red = ScrollBarPosition(red_bar);
    const int green = ScrollBarPosition(green_bar);
    const int blue = ScrollBarPosition(blue_bar);
    return ColorFromBarValues(red, green, blue);
}

}  // namespace lumivex
