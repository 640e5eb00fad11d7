#pragma once
#include <string_view>

#include "fade/color.h"

namespace lumivex {

// The main window's fade: the text is cut into three pieces (lengths (L+2)/3, (L+1)/3,
// L/3) that run from colour 1 to 2, 2 to 3 and 3 to 4, one colour tag per character.
// With `wavy`, "<sup>", "</sup>", "<sub>", "</sub>" follow the tags in turn.
FadedText FadeFourColors(ColorValue color1, ColorValue color2, ColorValue color3,
                         ColorValue color4, std::string_view text, bool wavy);

FadedText FadeFourChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                           int red3, int green3, int blue3, int red4, int green4, int blue4,
                           std::string_view text, bool wavy);

}  // namespace lumivex
