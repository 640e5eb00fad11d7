#include "fade/color.h"

#include <algorithm>

namespace lumivex {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

int ClampChannel(int channel) { return std::clamp(channel, 0, 255); }

// The value of up to two characters read as the hexadecimal literal "&H" + text:
// digits are read from the left until a character that is not a hex digit.
int16_t ReadHexPair(std::string_view pair) {
    int value = 0;
    for (char c : pair) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            break;
        }
        value = value * 16 + digit;
    }
    return static_cast<int16_t>(value);
}

}  // namespace

ColorValue ComposeColor(int red, int green, int blue) {
    return ClampChannel(red) + 256 * ClampChannel(green) + 65536 * ClampChannel(blue);
}

HexColorText PadHexSix(ColorValue value) {
    // Negative values are written as their 32-bit two's complement.
    auto bits = static_cast<uint32_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), kHexDigits[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (digits.size() < 6) {
        digits.insert(0, 6 - digits.size(), '0');
    }
    return digits;
}

ChannelTriple SplitHexColor(std::string_view hex) {
    const std::string_view last_two = hex.size() >= 2 ? hex.substr(hex.size() - 2) : hex;
    const std::string_view middle = hex.size() > 2 ? hex.substr(2, 2) : std::string_view{};
    const std::string_view first_two = hex.substr(0, 2);
    return ChannelTriple{ReadHexPair(last_two), ReadHexPair(middle), ReadHexPair(first_two)};
}

HexColorText WebColorHex(int red, int green, int blue) {
    return PadHexSix(ComposeColor(blue, green, red));
}

void AppendWebColorHex(std::string& out, int red, int green, int blue) {
    const int channels[3] = {ClampChannel(red), ClampChannel(green), ClampChannel(blue)};
    char digits[6];
    for (int i = 0; i < 3; ++i) {
        digits[2 * i] = kHexDigits[channels[i] >> 4];
        digits[2 * i + 1] = kHexDigits[channels[i] & 0xF];
    }
    out.append(digits, 6);
}

ChannelTriple ChannelsOf(ColorValue value) { return SplitHexColor(PadHexSix(value)); }

}  // namespace lumivex
