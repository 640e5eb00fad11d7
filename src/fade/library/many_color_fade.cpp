#include "fade/library/many_color_fade.h"

#include <algorithm>
#include <vector>

#include "fade/fade_span.h"
#include "fade/library/complaint.h"

namespace lumivex {

FadedText FadeManyColors(int count, std::span<const ColorValue> colors, std::string_view text,
                         bool wavy) {
    // Never read past the list: the colours that are there are the colours to fade.
    const auto usable = static_cast<std::size_t>(std::max(count, 0));
    const std::size_t colour_count = std::min(usable, colors.size());
    if (colour_count < 1) {
        Complain(kFewerThanOneColorMessage);
        return FadedText(text);
    }
    if (colour_count == 1) {
        FadedText out = "<Font Color=#";
        const ChannelTriple only = ChannelsOf(colors[0]);
        AppendWebColorHex(out, only.red, only.green, only.blue);
        out += '>';
        out += text;
        return out;
    }
    std::vector<ChannelTriple> triples;
    triples.reserve(colour_count);
    for (std::size_t i = 0; i < colour_count; ++i) {
        triples.push_back(ChannelsOf(colors[i]));
    }
    const auto lengths = SplitPassByPass(text.size(), colour_count - 1);
    return FadePieces(text, lengths, triples, wavy);
}

}  // namespace lumivex
