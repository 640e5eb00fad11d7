#include "fade/library/styled_fades.h"

#include <algorithm>
#include <array>
#include <vector>

#include "fade/fade_span.h"
#include "fade/library/preset_fades.h"
#include "fade/library/two_tone_fades.h"
#include "fade/styled_fade.h"
#include "util/rounding.h"

namespace lumivex {
namespace {

// Six hex digits (red first) as Rgb; a short form is filled up with zeros on the right,
// and reading stops at the first character that is not a hex digit.
Rgb RgbOfDigits(std::string_view digits) {
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    Rgb value = 0;
    bool reading = true;
    for (std::size_t i = 0; i < 6; ++i) {
        int digit = 0;
        if (reading && i < digits.size()) {
            const char c = digits[i];
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else reading = false;
        }
        value = value * 16 + static_cast<Rgb>(digit);
    }
    return value;
}

// The styles that tags in `tags` switch on ("<B>", "<sup>", ...; any letter case).
CharacterStyle StylesOpenedBy(std::string_view tags) {
    CharacterStyle style = 0;
    for (std::size_t at = tags.find('<'); at != std::string_view::npos; at = tags.find('<', at + 1)) {
        const std::size_t end = tags.find('>', at);
        if (end == std::string_view::npos) break;
        std::string name(tags.substr(at + 1, end - at - 1));
        for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (name == "b") style |= kBold;
        else if (name == "i") style |= kItalic;
        else if (name == "u") style |= kUnderline;
        else if (name == "s") style |= kStrike;
        else if (name == "sup") style |= kRaised;
        else if (name == "sub") style |= kLowered;
    }
    return style;
}

// The first half is L / 2 rounded half to even, as the three-colour fade cuts it.
std::vector<std::size_t> Halves(std::size_t length) {
    const auto first = static_cast<std::size_t>(RoundHalfEven(static_cast<double>(length) / 2));
    return {first, length - first};
}

// Fewer characters than colours, ends exact: character i of n sits at i / (n - 1) of the
// way through the colours, between the two it falls between.
void ExactAmongStops(std::string_view text, std::span<const ChannelTriple> stops, bool wavy,
                     Blend blend, StyledLine& line) {
    StyledPieces(text, {}, stops, wavy, SpanArithmetic::kDouble, blend, line, FadeEnds::kExact);
    const std::size_t last = text.size() - 1;
    const std::size_t gaps = stops.size() - 1;
    for (std::size_t i = 1; i <= last; ++i) {
        const std::size_t from = i * gaps / last;
        const double part = static_cast<double>(i * gaps % last) / static_cast<double>(last);
        if (from >= gaps || part == 0.0) {
            line.colors[i] = RgbOf(stops[std::min(from, gaps)]);
        } else if (blend.space == BlendSpace::kRgb) {
            const ChannelTriple a = stops[from], b = stops[from + 1];
            const auto mix = [part](int x, int y) {
                return static_cast<std::int16_t>(NearestEven(x + part * (y - x)));
            };
            line.colors[i] = RgbOf({mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)});
        } else {
            line.colors[i] = PerceptualRamp(RgbOf(stops[from]), RgbOf(stops[from + 1]), blend).At(part);
        }
    }
}

}  // namespace

StyledLine StyledColorFade(std::span<const ColorValue> colors, std::string_view text, bool wavy,
                           Blend blend, FadeEnds ends) {
    StyledLine line;
    StyledColorFade(colors, text, wavy, blend, line, ends);
    return line;
}

void StyledColorFade(std::span<const ColorValue> colors, std::string_view text, bool wavy,
                     Blend blend, StyledLine& line, FadeEnds ends) {
    if (colors.size() < 2) {
        line.ResetToBlank(text);
        if (colors.empty()) {
            line.AddStyle(kUncoloured);
        } else {
            line.colors.assign(text.size(), RgbOf(ChannelsOf(colors[0])));
        }
        return;
    }
    // The channels of up to sixteen colours stay here; more go to the heap.
    constexpr std::size_t kOnHand = 16;
    std::array<ChannelTriple, kOnHand> on_hand;
    std::vector<ChannelTriple> many;
    std::span<ChannelTriple> triples;
    if (colors.size() <= kOnHand) {
        triples = std::span<ChannelTriple>(on_hand.data(), colors.size());
    } else {
        many.resize(colors.size());
        triples = many;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) triples[i] = ChannelsOf(colors[i]);
    if (ends == FadeEnds::kExact && text.size() >= 2 && text.size() < colors.size()) {
        ExactAmongStops(text, triples, wavy, blend, line);
        return;
    }
    SpanArithmetic arithmetic = SpanArithmetic::kSingle;
    std::vector<std::size_t> lengths;
    const std::size_t shared = PieceCharacters(text.size(), ends);
    switch (colors.size()) {
        case 2:
            lengths = {shared};
            arithmetic = SpanArithmetic::kDouble;
            break;
        case 3: lengths = Halves(shared); break;
        default: lengths = SplitPassByPass(shared, colors.size() - 1); break;
    }
    StyledPieces(text, lengths, triples, wavy, arithmetic, blend, line, ends);
}

std::optional<StyledLine> StyledPresetFade(int row, std::string_view text, FadeEnds ends) {
    const auto preset = PresetRowAt(row);
    if (!preset) return std::nullopt;
    StyledLine line = StyledLine::Blank(text);
    line.AddStyle(StylesOpenedBy(preset->opening));
    // The quotient first, then the product, as the preset's markup computes it.
    const std::size_t steps = PieceCharacters(text.size(), ends);
    const double step = steps == 0 ? 0.0 : preset->ramp_top / static_cast<double>(steps);
    const std::size_t first = ends == FadeEnds::kExact ? 0 : 1;
    for (std::size_t k = 0; k < text.size(); ++k) {
        line.colors[k] = RgbOfDigits(PresetTagDigits(*preset, static_cast<double>(k + first) * step));
    }
    return line;
}

StyledLine StyledPaletteFade(Palette palette, std::string_view text) {
    const auto& digits = PaletteColors(palette);
    std::array<Rgb, kPaletteLength> colors{};
    for (std::size_t i = 0; i < kPaletteLength; ++i) colors[i] = RgbOfDigits(digits[i]);
    StyledLine line = StyledLine::Blank(text);
    for (std::size_t i = 0; i < text.size(); ++i) line.colors[i] = colors[i % kPaletteLength];
    return line;
}

std::optional<StyledLine> StyledTwoToneFade(int row, std::string_view text) {
    const auto positions = TwoTonePositions(row);
    if (!positions) return std::nullopt;
    StyledLine line = StyledLine::Blank(text);
    CharacterStyle opened = 0;  // strike and italic stay on once a position opens them
    for (std::size_t i = 0; i < text.size(); ++i) {
        const TwoTonePosition& position = (*positions)[i % 4];
        const CharacterStyle tags = StylesOpenedBy(position.opening);
        opened |= tags & (kStrike | kItalic);
        line.colors[i] = RgbOfDigits(position.color);
        line.styles[i] = static_cast<CharacterStyle>(opened | (tags & (kRaised | kLowered)));
    }
    return line;
}

StyledLine StyledWavyText(std::string_view text) {
    StyledLine line = StyledLine::Blank(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        line.styles[i] = kUncoloured;
        if (i % 4 == 0) line.styles[i] |= kRaised;
        if (i % 4 == 2) line.styles[i] |= kLowered;
    }
    return line;
}

}  // namespace lumivex
