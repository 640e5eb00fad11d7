#include "fade/library/styled_fades.h"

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

}  // namespace

StyledLine StyledColorFade(std::span<const ColorValue> colors, std::string_view text, bool wavy,
                           Blend blend) {
    StyledLine line;
    StyledColorFade(colors, text, wavy, blend, line);
    return line;
}

void StyledColorFade(std::span<const ColorValue> colors, std::string_view text, bool wavy,
                     Blend blend, StyledLine& line) {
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
    SpanArithmetic arithmetic = SpanArithmetic::kSingle;
    std::vector<std::size_t> lengths;
    switch (colors.size()) {
        case 2:
            lengths = {text.size()};
            arithmetic = SpanArithmetic::kDouble;
            break;
        case 3: lengths = Halves(text.size()); break;
        default: lengths = SplitPassByPass(text.size(), colors.size() - 1); break;
    }
    StyledPieces(text, lengths, triples, wavy, arithmetic, blend, line);
}

std::optional<StyledLine> StyledPresetFade(int row, std::string_view text) {
    const auto preset = PresetRowAt(row);
    if (!preset) return std::nullopt;
    StyledLine line = StyledLine::Blank(text);
    line.AddStyle(StylesOpenedBy(preset->opening));
    // The quotient first, then the product, as the preset's markup computes it.
    const double step = text.empty() ? 0.0 : preset->ramp_top / static_cast<double>(text.size());
    for (std::size_t k = 1; k <= text.size(); ++k) {
        line.colors[k - 1] = RgbOfDigits(PresetTagDigits(*preset, static_cast<double>(k) * step));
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
