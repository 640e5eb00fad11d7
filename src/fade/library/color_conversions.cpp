#include "fade/library/color_conversions.h"

#include "util/rounding.h"
#include "util/windows1252.h"

namespace lumivex {
namespace {

int64_t FloorDivide(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    if (value % divisor != 0 && value < 0) {
        --quotient;
    }
    return quotient;
}

int ChannelOfBar(double value) {
    // Bars hold small numbers; anything beyond the int range is as saturated as 255.
    if (value > 1.0e9)
        return 1000000000;
    if (value < -1.0e9)
        return -1000000000;
    return static_cast<int>(RoundHalfEven(value));
}

// The value of "&H" + digits: read from the left until a non-hexadecimal character.
int64_t ReadHexLiteral(std::string_view digits) {
    int64_t value = 0;
    for (const char c : digits) {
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
    return value;
}

std::string_view Left(std::string_view text, std::size_t count) {
    return text.substr(0, count);
}
std::string_view Right(std::string_view text, std::size_t count) {
    return text.size() > count ? text.substr(text.size() - count) : text;
}
std::string_view Middle(std::string_view text, std::size_t from, std::size_t count) {
    return from < text.size() ? text.substr(from, count) : std::string_view{};
}

}  // namespace

ColorChannels ColorToChannels(ColorValue color) {
    const int64_t value = color;
    const int64_t blue = FloorDivide(value, 65536);
    const int64_t green = FloorDivide(value - blue * 65536, 256);
    const int64_t red = value - blue * 65536 - green * 256;
    return {static_cast<int32_t>(red), static_cast<int32_t>(green), static_cast<int32_t>(blue)};
}

ColorValue ColorFromBarValues(double red, double green, double blue) {
    return ComposeColor(ChannelOfBar(red), ChannelOfBar(green), ChannelOfBar(blue));
}

int HexDigitValue(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return 0;
}

float HexValue(std::string_view text) {
    const std::string digits = ToUpper1252(Right(text, 8));
    float result = 0;
    double place = 1;
    for (std::size_t i = digits.size(); i > 0; --i) {
        // The sum is kept in single precision after every digit.
        result = static_cast<float>(result + HexDigitValue(digits[i - 1]) * place);
        place *= 16;
    }
    return result;
}

ColorValue ChatColorToColorValue(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text = Right(text, 6);  // drops the "#" of a full colour; a short one keeps it
    }
    std::string literal = "00";
    literal += Right(text, 2);
    literal += Middle(text, 2, 2);
    literal += Left(text, 2);
    return static_cast<ColorValue>(ReadHexLiteral(literal));
}

ColorValue InvertColor(ColorValue color) {
    const ChannelTriple channels = ChannelsOf(color);
    return ComposeColor(255 - channels.red, 255 - channels.green, 255 - channels.blue);
}

std::array<ColorValue, kGradientBands> GradientBandColors(ColorValue top, ColorValue bottom) {
    const ColorChannels from = ColorToChannels(top);
    const ColorChannels to = ColorToChannels(bottom);
    // The quotient first, in double precision, then the product.
    const double red_step = (static_cast<double>(to.red) - from.red) / 255;
    const double green_step = (static_cast<double>(to.green) - from.green) / 255;
    const double blue_step = (static_cast<double>(to.blue) - from.blue) / 255;
    std::array<ColorValue, kGradientBands> bands{};
    for (int i = 0; i < kGradientBands; ++i) {
        bands[static_cast<std::size_t>(i)] =
            ComposeColor(static_cast<int>(RoundHalfEven(from.red + i * red_step)),
                         static_cast<int>(RoundHalfEven(from.green + i * green_step)),
                         static_cast<int>(RoundHalfEven(from.blue + i * blue_step)));
    }
    return bands;
}

}  // namespace lumivex
