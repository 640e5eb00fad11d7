#include "text/text_operations.h"

#include <algorithm>
#include <array>

#include "text/line_art.h"
#include "text/line_transforms.h"
#include "text/text_primitives.h"

namespace lumivex {
namespace {

using Arguments = std::span<const std::string>;

std::string_view Argument(Arguments arguments, std::size_t index) {
    return index < arguments.size() ? std::string_view(arguments[index]) : std::string_view();
}

// Adapters from the operations' own signatures to the catalog's.
template <std::string (*Operation)(std::string&)>
std::string OnCopy(std::string_view text, Arguments) {
    std::string copy(text);
    return Operation(copy);
}

template <std::string (*Operation)(std::string_view)>
std::string OnText(std::string_view text, Arguments) {
    return Operation(text);
}

std::string Replace(std::string_view text, Arguments arguments) {
    return ReplacedText(text, Argument(arguments, 0), Argument(arguments, 1));
}

std::string Swap(std::string_view text, Arguments arguments) {
    return SwappedText(text, Argument(arguments, 0), Argument(arguments, 1));
}

constexpr std::array kOperations = {
    // Over-lines.
    TextOperation{"overline-hook", "Runs of three macrons become hooks", 0, OnCopy<OverlineHook>},
    TextOperation{"overline-stars", "Runs of three macrons become stars", 0, OnCopy<OverlineStars>},
    TextOperation{"overline-rings", "Runs of three macrons become rings of degree signs", 0,
                  OnCopy<OverlineRings>},
    TextOperation{"overline-vee", "Runs of four macrons become vees", 0, OnCopy<OverlineVee>},
    TextOperation{"overline-quotes", "Runs of three macrons become curly quotation marks", 0,
                  OnCopy<OverlineQuotes>},
    TextOperation{"overline-degrees", "Runs of three macrons become degree signs and ticks", 0,
                  OnCopy<OverlineDegrees>},
    TextOperation{"overline-ordinals", "Runs of three macrons become ordinal indicators and quotes",
                  0, OnCopy<OverlineOrdinals>},
    TextOperation{"overline-zigzag", "Runs of five macrons become zigzags", 0,
                  OnCopy<OverlineZigzag>},
    TextOperation{"overline-arms", "Runs of six macrons become raised arms", 0,
                  OnCopy<OverlineArms>},
    // Under-lines.
    TextOperation{"underline-hook", "Runs of three underscores become hooks", 0,
                  OnCopy<UnderlineHook>},
    TextOperation{"underline-cedilla-bangs",
                  "Runs of three underscores become cedillas and inverted exclamation marks", 0,
                  OnCopy<UnderlineCedillaBangs>},
    TextOperation{"underline-low-quotes", "Runs of three underscores become low quotation marks", 0,
                  OnCopy<UnderlineLowQuotes>},
    TextOperation{"underline-commas", "Runs of three underscores become cedillas and low commas", 0,
                  OnCopy<UnderlineCommas>},
    TextOperation{"underline-circumflex",
                  "Runs of three underscores become circumflexed i's and commas", 0,
                  OnCopy<UnderlineCircumflex>},
    // Bars.
    TextOperation{"break-bars", "Bars become broken bars", 0, OnCopy<BreakBars>},
    TextOperation{"bar-semicolons", "A space beside a bar becomes a semicolon", 0,
                  OnCopy<BarSemicolons>},
    TextOperation{"bar-corners", "Two macrons behind a bar become a corner", 0, OnCopy<BarCorners>},
    TextOperation{"bar-arrows", "Three spaces beside a bar become an arrow", 0, OnCopy<BarArrows>},
    TextOperation{"bar-waves", "Six spaces beside a bar become a wave", 0, OnCopy<BarWaves>},
    // Slashes and brackets.
    TextOperation{"slashes-to-braces", "Slashes become braces", 0, OnCopy<SlashesToBraces>},
    TextOperation{"slashes-to-brackets", "Slashes become square brackets", 0,
                  OnCopy<SlashesToBrackets>},
    TextOperation{"slashes-to-parentheses", "Slashes become parentheses", 0,
                  OnCopy<SlashesToParentheses>},
    TextOperation{"brackets-to-slashes", "Braces, brackets and parentheses become slashes", 0,
                  OnCopy<BracketsToSlashes>},
    // Line styles.
    TextOperation{"soften-lines", "Bars, slashes and semicolons are drawn softer", 0,
                  OnCopy<SoftenLines>},
    TextOperation{"curve-slashes", "Slashes beside a space become curves", 0, OnCopy<CurveSlashes>},
    TextOperation{"harden-lines", "Softened lines are drawn plain again", 0, OnCopy<HardenLines>},
    TextOperation{"dot-lines", "Lines are drawn in dots", 0, OnCopy<DotLines>},
    TextOperation{"shade-lines", "Spaces in front of bars, slashes and apostrophes become shading",
                  0, OnCopy<ShadeLines>},
    // Line by line.
    TextOperation{"double-letters-by-line", "Every letter doubled, line by line", 0,
                  OnText<DoubleLettersByLine>},
    TextOperation{"indent-lines", "A space in front of every line", 0, OnCopy<IndentLines>},
    TextOperation{"drop-first-letters", "The first letter of every line dropped", 0,
                  OnCopy<DropFirstLetters>},
    TextOperation{"mirror", "Mirrored left to right", 0, OnText<MirrorText>},
    TextOperation{"upside-down", "Turned upside down", 0, OnCopy<UpsideDownText>},
    // Primitives.
    TextOperation{"reverse", "The characters in reverse order", 0, OnText<ReverseText>},
    TextOperation{"double-letters", "Every character written twice", 0, OnText<DoubleLetters>},
    TextOperation{"remove-spaces", "Every space removed", 0, OnText<RemoveSpaces>},
    TextOperation{"replace", "Every FIND, in any letter case, replaced by WITH (FIND WITH)", 2,
                  Replace},
    TextOperation{"swap", "Every A and B exchanged for each other in one pass (A B)", 2, Swap},
};

}  // namespace

std::span<const TextOperation> TextOperations() {
    return kOperations;
}

const TextOperation* FindTextOperation(std::string_view name) {
    const auto found = std::ranges::find(kOperations, name, &TextOperation::name);
    return found == kOperations.end() ? nullptr : &*found;
}

}  // namespace lumivex
