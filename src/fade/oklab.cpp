#include "fade/oklab.h"

#include <array>
#include <cmath>

namespace lumivex {
namespace {

double LinearFromEncoded(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double EncodedFromLinear(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// The linear light of each 8-bit channel value, computed once.
const std::array<double, 256>& LinearChannels() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) values[static_cast<std::size_t>(i)] = LinearFromEncoded(i / 255.0);
        return values;
    }();
    return table;
}

int ChannelFromLinear(double linear) {
    const double value = std::round(EncodedFromLinear(linear) * 255.0);
    return value < 0 ? 0 : (value > 255 ? 255 : static_cast<int>(value));
}

}  // namespace

Oklab ToOklab(Rgb color) {
    const auto& linear = LinearChannels();
    const double r = linear[static_cast<std::size_t>(RedOf(color))];
    const double g = linear[static_cast<std::size_t>(GreenOf(color))];
    const double b = linear[static_cast<std::size_t>(BlueOf(color))];
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb FromOklab(const Oklab& color) {
    const double l_root = color.lightness + 0.3963377774 * color.a + 0.2158037573 * color.b;
    const double m_root = color.lightness - 0.1055613458 * color.a - 0.0638541728 * color.b;
    const double s_root = color.lightness - 0.0894841775 * color.a - 1.2914855480 * color.b;
    const double l = l_root * l_root * l_root;
    const double m = m_root * m_root * m_root;
    const double s = s_root * s_root * s_root;
    return MakeRgb(ChannelFromLinear(+4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
                   ChannelFromLinear(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
                   ChannelFromLinear(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s));
}

Oklch ToOklch(const Oklab& color) {
    return {color.lightness, std::hypot(color.a, color.b), std::atan2(color.b, color.a)};
}

Oklab FromOklch(const Oklch& color) {
    return {color.lightness, color.chroma * std::cos(color.hue), color.chroma * std::sin(color.hue)};
}

double OklabDistanceSquared(const Oklab& x, const Oklab& y) {
    const double dl = x.lightness - y.lightness, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

}  // namespace lumivex
