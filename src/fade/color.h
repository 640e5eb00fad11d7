#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace lumivex {

// A colour as the window system stores it: red in the lowest byte, then green, then
// blue. A value with the top bit set names a system colour (element number in the low
// byte), which is what a preview box holds before any colour is put into it.
using ColorValue = int32_t;

// Upper-case hex digits of a ColorValue: six for a plain colour, eight for a
// system-colour reference. Reads blue, green, red from the left.
using HexColorText = std::string;

// One line of chat markup in which characters carry font-colour tags.
using FadedText = std::string;

struct ChannelTriple {
    int16_t red = 0;
    int16_t green = 0;
    int16_t blue = 0;
    friend bool operator==(const ChannelTriple&, const ChannelTriple&) = default;
};

// red + 256 * green + 65536 * blue, each channel above 255 counting as 255.
// A negative channel counts as 0, so the result is always a plain colour.
ColorValue ComposeColor(int red, int green, int blue);

// Hex of the value, padded on the left to six digits; never cut.
HexColorText PadHexSix(ColorValue value);

// Channels of hex text: red from the last two digits, green from digits 3 and 4,
// blue from the first two.
ChannelTriple SplitHexColor(std::string_view hex);

// The six digits that follow "#" in markup, red first.
HexColorText WebColorHex(int red, int green, int blue);

// Appends WebColorHex(red, green, blue) to `out` without building a temporary: the fade
// loops call this once per character.
void AppendWebColorHex(std::string& out, int red, int green, int blue);

// SplitHexColor(PadHexSix(value)): how every fade turns a ColorValue into channels.
ChannelTriple ChannelsOf(ColorValue value);

}  // namespace lumivex
