#include "fade/styled_fade.h"

#include <algorithm>

#include "fade/announcement_fade.h"
#include "fade/fade_span.h"
#include "fade/markup_bytes.h"

namespace lumivex {
namespace {

// Fills colours of characters 1..n of one piece with the fades' channel arithmetic.
void RampColours(ChannelTriple from, ChannelTriple to, std::size_t n, SpanArithmetic arithmetic,
                 Rgb* out) {
    WithRamp(from, to, n, arithmetic, [&](const auto& channels) {
        std::uint8_t values[3][kRampBlock];
        for (std::size_t first = 0; first < n; first += kRampBlock) {
            const std::size_t count = std::min(kRampBlock, n - first);
            RampBlock(channels, first, count, values);
            for (std::size_t i = 0; i < count; ++i) {
                out[first + i] = MakeRgb(values[0][i], values[1][i], values[2][i]);
            }
        }
    });
}

void BlendColours(ChannelTriple from, ChannelTriple to, std::size_t n, Blend blend, Rgb* out) {
    const PerceptualRamp ramp(RgbOf(from), RgbOf(to), blend);
    const auto length = static_cast<double>(n);
    for (std::size_t k = 1; k <= n; ++k) {
        out[k - 1] = ramp.At(static_cast<double>(k) / length);
    }
}

}  // namespace

Rgb RgbOf(ChannelTriple channels) {
    return MakeRgb(ClampChannel(channels.red), ClampChannel(channels.green),
                   ClampChannel(channels.blue));
}

StyledLine StyledPieces(std::string_view text, std::span<const std::size_t> lengths,
                        std::span<const ChannelTriple> colours, bool wavy,
                        SpanArithmetic arithmetic, Blend blend, FadeEnds ends) {
    StyledLine line;
    StyledPieces(text, lengths, colours, wavy, arithmetic, blend, line, ends);
    return line;
}

void StyledPieces(std::string_view text, std::span<const std::size_t> lengths,
                  std::span<const ChannelTriple> colours, bool wavy, SpanArithmetic arithmetic,
                  Blend blend, StyledLine& line, FadeEnds ends) {
    line.ResetToBlank(text);
    std::size_t start = 0;
    if (ends == FadeEnds::kExact && !text.empty() && !colours.empty()) {
        line.colors[0] = RgbOf(colours[0]);  // the ramps below start one step past it
        start = 1;
    }
    for (std::size_t j = 0; j < lengths.size() && j + 1 < colours.size(); ++j) {
        const std::size_t begin = std::min(start, text.size());
        const std::size_t length = std::min(lengths[j], text.size() - begin);
        if (length > 0) {
            Rgb* out = line.colors.data() + begin;
            if (blend.space == BlendSpace::kRgb) {
                RampColours(colours[j], colours[j + 1], length, arithmetic, out);
            } else {
                BlendColours(colours[j], colours[j + 1], length, blend, out);
            }
        }
        start += lengths[j];
    }
    if (wavy) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i % 4 == 0) line.styles[i] |= kRaised;
            if (i % 4 == 2) line.styles[i] |= kLowered;
        }
    }
}

StyledLine StyledFourColors(ColorValue color1, ColorValue color2, ColorValue color3,
                            ColorValue color4, std::string_view text, bool wavy, Blend blend) {
    const ChannelTriple colours[4] = {ChannelsOf(color1), ChannelsOf(color2), ChannelsOf(color3),
                                      ChannelsOf(color4)};
    const auto lengths = SplitPassByPass(text.size(), 3);
    return StyledPieces(text, lengths, colours, wavy, SpanArithmetic::kSingle, blend);
}

StyledLine StyledAnnouncement(std::string_view line, FadeEnds ends) {
    StyledLine styled = StyledLine::Blank(line);
    // Exact: character i (from 0) is i steps of 255 / (L - 1) up, the first black itself.
    const std::size_t first_step = ends == FadeEnds::kExact ? 0 : 1;
    const std::size_t steps = PieceCharacters(line.size(), ends);
    const double step = steps == 0 ? 0.0 : AnnouncementStep(steps);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::uint8_t v = AnnouncementLevel(i + first_step, step);
        styled.colors[i] = MakeRgb(0, v, v);
    }
    return styled;
}

}  // namespace lumivex
