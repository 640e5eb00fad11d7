#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "fade/color.h"

namespace lumivex {

struct ColorChannels {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    friend bool operator==(const ColorChannels&, const ColorChannels&) = default;
};

// Channels by arithmetic: blue = floor(colour / 65536), green = floor of the rest / 256,
// red = what remains. For 0 to 16777215 these are the three bytes.
ColorChannels ColorToChannels(ColorValue color);

// The colour of three bar values: each rounded half to even, then ComposeColor (above
// 255 counts as 255). The bars themselves are read by the Windows layer.
ColorValue ColorFromBarValues(double red, double green, double blue);

// "0" to "9" give 0 to 9, "A" to "F" 10 to 15; anything else, lower case included, 0.
int HexDigitValue(char character);

// The number of hexadecimal text: its last eight characters, upper-cased, summed from the
// last digit up in single precision. Non-digits count 0; above 2^24 the value carries
// single-precision rounding ("123456789" gives 591751040).
float HexValue(std::string_view text);

// A chat colour ("#RRGGBB" or "RRGGBB", red first) as a ColorValue. A leading "#" is
// dropped, the last six characters are kept, and they are read as red, green, blue pairs
// (last two, middle two, first two of the ColorValue's hex); reading stops at the first
// character that is not a hexadecimal digit.
ColorValue ChatColorToColorValue(std::string_view text);

// 255 minus each channel.
ColorValue InvertColor(ColorValue color);

inline constexpr int kGradientBands = 256;

// The colours of the 256 horizontal bands of a vertical gradient: band i has
// x_top + i * ((x_bottom - x_top) / 255) per channel, rounded half to even, so band 0 is
// exactly the top colour and band 255 exactly the bottom one.
std::array<ColorValue, kGradientBands> GradientBandColors(ColorValue top, ColorValue bottom);

}  // namespace lumivex
