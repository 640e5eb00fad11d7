#pragma once
#include <string_view>

#include "fade/color.h"

namespace lumivex {

// Fades over a fixed number of colours, beside FadeFourColors. The colour layer splits
// each ColorValue into its channels (SplitHexColor of PadHexSix) and calls the channel
// layer, which cuts the text into one piece per pair of neighbouring colours and colours
// each piece like FadeFourChannels does. They differ only in the split and arithmetic:
//   two colours:  the whole text is one piece, channels in double precision;
//   three colours: halves, the first half L / 2 rounded half to even (L = 5 gives 2, 3);
//   five and ten: dealt pass by pass, earlier pieces taking the extra characters.

FadedText FadeTwoColors(ColorValue color1, ColorValue color2, std::string_view text, bool wavy);
FadedText FadeTwoChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                          std::string_view text, bool wavy);

FadedText FadeThreeColors(ColorValue color1, ColorValue color2, ColorValue color3,
                          std::string_view text, bool wavy);
FadedText FadeThreeChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                            int red3, int green3, int blue3, std::string_view text, bool wavy);

FadedText FadeFiveColors(ColorValue color1, ColorValue color2, ColorValue color3, ColorValue color4,
                         ColorValue color5, std::string_view text, bool wavy);
FadedText FadeFiveChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                           int red3, int green3, int blue3, int red4, int green4, int blue4,
                           int red5, int green5, int blue5, std::string_view text, bool wavy);

FadedText FadeTenColors(ColorValue color1, ColorValue color2, ColorValue color3, ColorValue color4,
                        ColorValue color5, ColorValue color6, ColorValue color7, ColorValue color8,
                        ColorValue color9, ColorValue color10, std::string_view text, bool wavy);
FadedText FadeTenChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                          int red3, int green3, int blue3, int red4, int green4, int blue4,
                          int red5, int green5, int blue5, int red6, int green6, int blue6,
                          int red7, int green7, int blue7, int red8, int green8, int blue8,
                          int red9, int green9, int blue9, int red10, int green10, int blue10,
                          std::string_view text, bool wavy);

}  // namespace lumivex
