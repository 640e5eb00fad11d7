#include "fade/library/fixed_count_fades.h"

#include <array>
#include <cstddef>

#include "fade/fade_span.h"
#include "util/rounding.h"

namespace lumivex {
namespace {

ChannelTriple Triple(int red, int green, int blue) {
    return {static_cast<int16_t>(red), static_cast<int16_t>(green), static_cast<int16_t>(blue)};
}

// The first half is L / 2 rounded half to even: 1 gives 0 and 1, 5 gives 2 and 3.
std::array<std::size_t, 2> SplitInHalves(std::size_t length) {
    const auto first = static_cast<std::size_t>(RoundHalfEven(static_cast<double>(length) / 2));
    return {first, length - first};
}

}  // namespace

FadedText FadeTwoColors(ColorValue color1, ColorValue color2, std::string_view text, bool wavy) {
    const ChannelTriple c1 = ChannelsOf(color1), c2 = ChannelsOf(color2);
    return FadeTwoChannels(c1.red, c1.green, c1.blue, c2.red, c2.green, c2.blue, text, wavy);
}

FadedText FadeTwoChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                          std::string_view text, bool wavy) {
    const ChannelTriple colours[] = {Triple(red1, green1, blue1), Triple(red2, green2, blue2)};
    const std::size_t lengths[] = {text.size()};
    return FadePieces(text, lengths, colours, wavy, SpanArithmetic::kDouble);
}

FadedText FadeThreeColors(ColorValue color1, ColorValue color2, ColorValue color3,
                          std::string_view text, bool wavy) {
    const ChannelTriple c1 = ChannelsOf(color1), c2 = ChannelsOf(color2), c3 = ChannelsOf(color3);
    return FadeThreeChannels(c1.red, c1.green, c1.blue, c2.red, c2.green, c2.blue, c3.red, c3.green,
                             c3.blue, text, wavy);
}

FadedText FadeThreeChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                            int red3, int green3, int blue3, std::string_view text, bool wavy) {
    const ChannelTriple colours[] = {Triple(red1, green1, blue1), Triple(red2, green2, blue2),
                                     Triple(red3, green3, blue3)};
    const auto lengths = SplitInHalves(text.size());
    return FadePieces(text, lengths, colours, wavy);
}

FadedText FadeFiveColors(ColorValue color1, ColorValue color2, ColorValue color3, ColorValue color4,
                         ColorValue color5, std::string_view text, bool wavy) {
    const ChannelTriple c1 = ChannelsOf(color1), c2 = ChannelsOf(color2), c3 = ChannelsOf(color3),
                        c4 = ChannelsOf(color4), c5 = ChannelsOf(color5);
    return FadeFiveChannels(c1.red, c1.green, c1.blue, c2.red, c2.green, c2.blue, c3.red, c3.green,
                            c3.blue, c4.red, c4.green, c4.blue, c5.red, c5.green, c5.blue, text,
                            wavy);
}

FadedText FadeFiveChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                           int red3, int green3, int blue3, int red4, int green4, int blue4,
                           int red5, int green5, int blue5, std::string_view text, bool wavy) {
    const ChannelTriple colours[] = {Triple(red1, green1, blue1), Triple(red2, green2, blue2),
                                     Triple(red3, green3, blue3), Triple(red4, green4, blue4),
                                     Triple(red5, green5, blue5)};
    const auto lengths = SplitPassByPass(text.size(), 4);
    return FadePieces(text, lengths, colours, wavy);
}

FadedText FadeTenColors(ColorValue color1, ColorValue color2, ColorValue color3, ColorValue color4,
                        ColorValue color5, ColorValue color6, ColorValue color7, ColorValue color8,
                        ColorValue color9, ColorValue color10, std::string_view text, bool wavy) {
    const ChannelTriple c[] = {ChannelsOf(color1), ChannelsOf(color2), ChannelsOf(color3),
                               ChannelsOf(color4), ChannelsOf(color5), ChannelsOf(color6),
                               ChannelsOf(color7), ChannelsOf(color8), ChannelsOf(color9),
                               ChannelsOf(color10)};
    return FadeTenChannels(
        c[0].red, c[0].green, c[0].blue, c[1].red, c[1].green, c[1].blue, c[2].red, c[2].green,
        c[2].blue, c[3].red, c[3].green, c[3].blue, c[4].red, c[4].green, c[4].blue, c[5].red,
        c[5].green, c[5].blue, c[6].red, c[6].green, c[6].blue, c[7].red, c[7].green, c[7].blue,
        c[8].red, c[8].green, c[8].blue, c[9].red, c[9].green, c[9].blue, text, wavy);
}

FadedText FadeTenChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                          int red3, int green3, int blue3, int red4, int green4, int blue4,
                          int red5, int green5, int blue5, int red6, int green6, int blue6,
                          int red7, int green7, int blue7, int red8, int green8, int blue8,
                          int red9, int green9, int blue9, int red10, int green10, int blue10,
                          std::string_view text, bool wavy) {
    const ChannelTriple colours[] = {Triple(red1, green1, blue1), Triple(red2, green2, blue2),
                                     Triple(red3, green3, blue3), Triple(red4, green4, blue4),
                                     Triple(red5, green5, blue5), Triple(red6, green6, blue6),
                                     Triple(red7, green7, blue7), Triple(red8, green8, blue8),
                                     Triple(red9, green9, blue9), Triple(red10, green10, blue10)};
    const auto lengths = SplitPassByPass(text.size(), 9);
    return FadePieces(text, lengths, colours, wavy);
}

}  // namespace lumivex
