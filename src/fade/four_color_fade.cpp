#include "fade/four_color_fade.h"

#include "fade/fade_span.h"

namespace lumivex {
namespace {

ChannelTriple Triple(int red, int green, int blue) {
    return {static_cast<int16_t>(red), static_cast<int16_t>(green), static_cast<int16_t>(blue)};
}

}  // namespace

FadedText FadeFourColors(ColorValue color1, ColorValue color2, ColorValue color3,
                         ColorValue color4, std::string_view text, bool wavy) {
    const ChannelTriple c1 = ChannelsOf(color1), c2 = ChannelsOf(color2),
                        c3 = ChannelsOf(color3), c4 = ChannelsOf(color4);
    return FadeFourChannels(c1.red, c1.green, c1.blue, c2.red, c2.green, c2.blue, c3.red,
                            c3.green, c3.blue, c4.red, c4.green, c4.blue, text, wavy);
}

FadedText FadeFourChannels(int red1, int green1, int blue1, int red2, int green2, int blue2,
                           int red3, int green3, int blue3, int red4, int green4, int blue4,
                           std::string_view text, bool wavy) {
    const ChannelTriple colours[4] = {Triple(red1, green1, blue1), Triple(red2, green2, blue2),
                                      Triple(red3, green3, blue3), Triple(red4, green4, blue4)};
    const auto lengths = SplitPassByPass(text.size(), 3);
    return FadePieces(text, lengths, colours, wavy);
}

}  // namespace lumivex
