#include "fade/library/fade_call.h"

#include "fade/four_color_fade.h"
#include "fade/library/fixed_count_fades.h"
#include "fade/library/many_color_fade.h"
#include "fade/library/styled_fades.h"

namespace lumivex {
namespace {

// The tags a whole-line style adds around chat markup, in the order they open.
void WrapInStyleTags(std::string& markup, CharacterStyle style) {
    std::string opening, closing;
    constexpr CharacterStyle kOrder[4] = {kBold, kItalic, kUnderline, kStrike};
    constexpr const char* kNames[4] = {"b", "i", "u", "s"};
    for (int i = 0; i < 4; ++i) {
        if (style & kOrder[i]) {
            opening += std::string("<") + kNames[i] + ">";
            closing.insert(0, std::string("</") + kNames[i] + ">");
        }
    }
    markup.insert(0, opening);
    markup += closing;
}

}  // namespace

FadedText FadeColorsInChat(std::span<const ColorValue> c, std::string_view text, bool wavy) {
    switch (c.size()) {
        case 2: return FadeTwoColors(c[0], c[1], text, wavy);
        case 3: return FadeThreeColors(c[0], c[1], c[2], text, wavy);
        case 4: return FadeFourColors(c[0], c[1], c[2], c[3], text, wavy);
        case 5: return FadeFiveColors(c[0], c[1], c[2], c[3], c[4], text, wavy);
        case 10:
            return FadeTenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], text,
                                 wavy);
        default: return FadeManyColors(static_cast<int>(c.size()), c, text, wavy);
    }
}

FadeResult WriteFaded(const StyledLine& line, Dialect dialect, const LengthBudget& budget) {
    FittedLine fitted = WriteWithinBudget(line, dialect, budget);
    return {fitted.fits, std::move(fitted.written), fitted.widened, fitted.spans};
}

FadeResult FadeColorsAs(std::span<const ColorValue> colors, std::string_view text,
                        const FadeOptions& options) {
    if (options.dialect == Dialect::kChat && options.blend.space == BlendSpace::kRgb) {
        FadeResult result;
        result.line = FadeColorsInChat(colors, text, options.wavy);
        WrapInStyleTags(result.line, options.style);
        if (Fits(result.line, TextEncoding::kWindows1252, options.dialect, options.budget)) {
            return result;
        }
    }
    StyledLine line = StyledColorFade(colors, text, options.wavy, options.blend);
    line.AddStyle(options.style);
    return WriteFaded(line, options.dialect, options.budget);
}

}  // namespace lumivex
