#include "fade/color.h"

#include <algorithm>

#include "fade/markup_bytes.h"

namespace lumivex {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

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

// The number of hex digits of the value written without leading zeros (0 has one).
int HexDigitCount(uint32_t bits) {
    int count = 1;
    while (count < 8 && (bits >> (4 * count)) != 0) {
        ++count;
    }
    return count;
}

}  // namespace

ColorValue ComposeColor(int red, int green, int blue) {
    return ClampChannel(red) + 256 * ClampChannel(green) + 65536 * ClampChannel(blue);
}

HexColorText PadHexSix(ColorValue value) {
    // Negative values are written as their 32-bit two's complement.
    const auto bits = static_cast<uint32_t>(value);
    const int count = std::max(HexDigitCount(bits), 6);  // zeros in front up to six
    std::string digits(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count; ++i) {
        digits[static_cast<std::size_t>(count - 1 - i)] = kHexDigits[(bits >> (4 * i)) & 0xF];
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

ChannelTriple ChannelsOf(ColorValue value) {
    // SplitHexColor(PadHexSix(value)) read straight from the bits, without the text: the
    // digit pair that starts at digit position i (from 1) of a text of n digits holds
    // bits 4 * (n - i - 1) and up. Six digits give red, green, blue from bits 0, 8, 16;
    // the eight of a system-colour reference give green from bits 16 and blue from 24.
    const auto bits = static_cast<uint32_t>(value);
    const int count = std::max(HexDigitCount(bits), 6);
    const auto pair_at = [&](int position) {
        return static_cast<int16_t>((bits >> (4 * (count - position - 1))) & 0xFF);
    };
    return ChannelTriple{pair_at(count - 1), pair_at(3), pair_at(1)};
}

}  // namespace lumivex
