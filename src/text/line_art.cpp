/*
 * Restyles text art with fixed rows of replace-all steps. Each public function names one Style,
 * and Restyle finds that style's row in one static table and runs the row's steps in order, each
 * on the output of the one before. Every function rewrites the caller's string in place and also
 * returns the result. Step order within a row matters, because a later step sees what the earlier
 * ones wrote.
 */
#include "text/line_art.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "text/text_primitives.h"

namespace lumivex {
namespace {

// One replace-all: every occurrence of `find`, left to right, becomes `replacement`.
struct Step {
    std::string_view find;
    std::string_view replacement;
};

// Every value has exactly one row in Restylings, and Restyle dereferences the row it finds, so a
// new value needs a row too.
enum class Style {
    kOverlineHook,
    kOverlineStars,
    kOverlineRings,
    kOverlineVee,
    kOverlineQuotes,
    kOverlineDegrees,
    kOverlineOrdinals,
    kOverlineZigzag,
    kOverlineArms,
    kUnderlineHook,
    kUnderlineCedillaBangs,
    kUnderlineLowQuotes,
    kUnderlineCommas,
    kUnderlineCircumflex,
    kBreakBars,
    kBarSemicolons,
    kBarCorners,
    kBarArrows,
    kBarWaves,
    kSlashesToBraces,
    kSlashesToBrackets,
    kSlashesToParentheses,
    kBracketsToSlashes,
    kSoftenLines,
    kCurveSlashes,
    kHardenLines,
    kDotLines,
    kShadeLines,
};

struct Restyling {
    Style style;
    std::vector<Step> steps;  // run in this order, each on the result of the one before
};

// Windows-1252 bytes used below:
//   \xAF macron         \xA6 broken bar     \xB4 acute accent   \xA8 diaeresis
//   \xB7 middle dot     \xB8 cedilla        \xA1 inverted !     \xBA masc. ordinal
//   \xB0 degree sign    \xAA fem. ordinal   \xEE i circumflex   \x98 small tilde
//   \x91 left single quotation mark         \x94 right double quotation mark
//   \x93 left double quotation mark         \x82 single low-9 quotation mark
//   \x84 double low-9 quotation mark
const std::vector<Restyling>& Restylings() {
    // A function-local static: built on the first call, once even with several threads, and only
    // read after that.
    static const std::vector<Restyling> table = {
        // Over-lines.
        {Style::kOverlineHook, {{"\xAF\xAF\xAF", "`'\xAF`\x93"}}},
        {Style::kOverlineStars, {{"\xAF\xAF\xAF", "`**\xAF"}}},
        {Style::kOverlineRings, {{"\xAF\xAF\xAF", "\xBA\xB0\xB0\xB0'"}}},
        {Style::kOverlineVee, {{"\xAF\xAF\xAF\xAF", "\xAF`v\xB4\xAF"}}},
        {Style::kOverlineQuotes, {{"\xAF\xAF\xAF", "\x94\x91\x94\x91\x94\x91"}}},
        {Style::kOverlineDegrees, {{"\xAF\xAF\xAF", "\xB0'\xB0'\xB0'"}}},
        {Style::kOverlineOrdinals, {{"\xAF\xAF\xAF", "\xAA\x91\xAA\x91\xAA\x91"}}},
        {Style::kOverlineZigzag, {{"\xAF\xAF\xAF\xAF\xAF", "\xAF\\,/\xAF'v'"}}},
        {Style::kOverlineArms, {{"\xAF\xAF\xAF\xAF\xAF\xAF", "\xAF\\(\xAF)/\"\xAF"}}},

        // Under-lines.
        {Style::kUnderlineHook, {{"___", "_')\\."}}},
        {Style::kUnderlineCedillaBangs, {{"___", "\xB8\xA1\xB8\xA1\xB8\xA1"}}},
        {Style::kUnderlineLowQuotes, {{"___", "-\x82\x84\x82\xB8\x82"}}},
        {Style::kUnderlineCommas, {{"___", "\xB8\x82\xB8\x82\xB8\x82"}}},
        {Style::kUnderlineCircumflex, {{"___", "\xEE,\xEE,\xEE,"}}},

        // Bars.
        {Style::kBreakBars, {{"|", "\xA6"}}},
        {Style::kBarSemicolons, {{" |", ";|"}, {"| ", "|;"}}},
        {Style::kBarCorners, {{"|\xAF\xAF", "|'\x98\xAF"}, {"\xA6\xAF\xAF", "\xA6'\x98\xAF"}}},
        {Style::kBarArrows, {{"   |", "-=|"}, {"|   ", "|=-"}}},
        {Style::kBarWaves, {{"      |", "--^v^|"}, {"|      ", "|^v^--"}}},

        // Slashes and brackets.
        {Style::kSlashesToBraces, {{"\\", "}"}, {"/", "{"}}},
        {Style::kSlashesToBrackets, {{"\\", "]"}, {"/", "["}}},
        {Style::kSlashesToParentheses, {{"\\", ")"}, {"/", "("}}},
        {Style::kBracketsToSlashes,
         {{"}", "\\"}, {"{", "/"}, {"]", "\\"}, {"[", "/"}, {")", "\\"}, {"(", "/"}}},

        // Line styles.
        {Style::kSoftenLines,
         {{"|", "\xA6"},
          {"/ ", ",\xB4"},
          {"\\ ", "`,"},
          {" /", ",\xB4"},
          {" \\", "`,"},
          {";", ":"}}},
        {Style::kCurveSlashes, {{"/ ", ",\xB4"}, {"\\ ", "`,"}, {" /", ",\xB4"}, {" \\", "`,"}}},
        {Style::kHardenLines, {{"\xA6", "|"}, {",\xB4", "/ "}, {"`,", " \\"}, {":", ";"}}},
        {Style::kDotLines,
         {{"\xAF", "\xA8\xA8"},
          {"/", ".\xB7"},
          {"\\", "\xB7."},
          {"|", ":"},
          {"_", ".."},
          {"\xA6", ":"}}},
        // Spaces in front of a line character become a shading that darkens towards it.
        {Style::kShadeLines,
         {{"|", "\xA6"},
          {"   \xA6", ".:;\xA6"},
          {"  \xA6", ":;\xA6"},
          {" \xA6", ";\xA6"},
          {"   /", ".:;/"},
          {"  /", ":;/"},
          {" /", ";/"},
          {"   \\", ".:;\\"},
          {"  \\", ":;\\"},
          {" \\", ";\\"},
          {"   '", ".:;'"},
          {"  '", ":;'"},
          {" '", ";'"}}},
    };
    return table;
}

// Finds the row by a linear search on Restyling::style, then overwrites `text` after each step, so
// the argument and the returned copy end up holding the same text.
std::string Restyle(std::string& text, Style style) {
    const auto& table = Restylings();
    const auto row = std::ranges::find(table, style, &Restyling::style);
    for (const Step& step : row->steps) {
        text = ReplacedText(text, step.find, step.replacement);
    }
    return text;
}

}  // namespace

// Text that contains none of a row's find strings comes back unchanged.
std::string OverlineHook(std::string& text) {
    return Restyle(text, Style::kOverlineHook);
}
std::string OverlineStars(std::string& text) {
    return Restyle(text, Style::kOverlineStars);
}
std::string OverlineRings(std::string& text) {
    return Restyle(text, Style::kOverlineRings);
}
std::string OverlineVee(std::string& text) {
    return Restyle(text, Style::kOverlineVee);
}
std::string OverlineQuotes(std::string& text) {
    return Restyle(text, Style::kOverlineQuotes);
}
std::string OverlineDegrees(std::string& text) {
    return Restyle(text, Style::kOverlineDegrees);
}
std::string OverlineOrdinals(std::string& text) {
    return Restyle(text, Style::kOverlineOrdinals);
}
// Replacements differ in length from what they replace: here 5 bytes become 8, so whatever follows
// on the line moves right by 3 for each match.
std::string OverlineZigzag(std::string& text) {
    return Restyle(text, Style::kOverlineZigzag);
}
std::string OverlineArms(std::string& text) {
    return Restyle(text, Style::kOverlineArms);
}

std::string UnderlineHook(std::string& text) {
    return Restyle(text, Style::kUnderlineHook);
}
std::string UnderlineCedillaBangs(std::string& text) {
    return Restyle(text, Style::kUnderlineCedillaBangs);
}
std::string UnderlineLowQuotes(std::string& text) {
    return Restyle(text, Style::kUnderlineLowQuotes);
}
std::string UnderlineCommas(std::string& text) {
    return Restyle(text, Style::kUnderlineCommas);
}
std::string UnderlineCircumflex(std::string& text) {
    return Restyle(text, Style::kUnderlineCircumflex);
}

std::string BreakBars(std::string& text) {
    return Restyle(text, Style::kBreakBars);
}
// " | " becomes ";| " and then ";|;". A bar with no space beside it is left alone.
std::string BarSemicolons(std::string& text) {
    return Restyle(text, Style::kBarSemicolons);
}
std::string BarCorners(std::string& text) {
    return Restyle(text, Style::kBarCorners);
}
// Three spaces and a bar (4 bytes) become 3 bytes on either side, so the line loses one character
// per match. BarWaves does the same with six spaces.
std::string BarArrows(std::string& text) {
    return Restyle(text, Style::kBarArrows);
}
std::string BarWaves(std::string& text) {
    return Restyle(text, Style::kBarWaves);
}

// BracketsToSlashes turns the braces back into slashes, so the round trip restores the text only
// if it held no braces, brackets or parentheses of its own.
std::string SlashesToBraces(std::string& text) {
    return Restyle(text, Style::kSlashesToBraces);
}
std::string SlashesToBrackets(std::string& text) {
    return Restyle(text, Style::kSlashesToBrackets);
}
std::string SlashesToParentheses(std::string& text) {
    return Restyle(text, Style::kSlashesToParentheses);
}
std::string BracketsToSlashes(std::string& text) {
    return Restyle(text, Style::kBracketsToSlashes);
}

// The slash steps run in order, so in " / " the "/ " step matches first and gives a space, a comma
// and the acute accent. After that the " /" step finds nothing.
std::string SoftenLines(std::string& text) {
    return Restyle(text, Style::kSoftenLines);
}
// The slash steps of SoftenLines alone, in the same order; bars and semicolons stay as they are.
std::string CurveSlashes(std::string& text) {
    return Restyle(text, Style::kCurveSlashes);
}
// Not an exact inverse of SoftenLines. Both "/ " and " /" soften to the same pair, which hardens
// back only to "/ ", and every colon becomes a semicolon, including ones the text already had.
std::string HardenLines(std::string& text) {
    return Restyle(text, Style::kHardenLines);
}
// Over-line bytes, slashes and underscores each become two characters, and each bar becomes one.
// No replacement contains a later find string, so each character is rewritten only once.
std::string DotLines(std::string& text) {
    return Restyle(text, Style::kDotLines);
}
// The bar step runs first so that both bar forms shade alike. The three-space steps run before the
// two- and one-space steps: "   |" becomes three spaces and the broken bar, then ".:;" and the
// bar. With the one-space step first, the longer steps would no longer match.
std::string ShadeLines(std::string& text) {
    return Restyle(text, Style::kShadeLines);
}

}  // namespace lumivex
