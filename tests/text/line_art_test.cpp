#include "text/line_art.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

using Restyle = std::string (*)(std::string&);

struct LineArtCase {
    const char* name;
    Restyle restyle;
    std::string text;
    std::string expected;
};

// Windows-1252: \xAF macron, \xA6 broken bar, \xB4 acute accent, \xA8 diaeresis, \xB7 middle
// dot, \xB8 cedilla, \xA1 inverted !, \xBA and \xAA ordinals, \xB0 degree sign, \xEE i
// circumflex, \x98 small tilde, \x91 \x93 \x94 curly quotes, \x82 \x84 low quotes.
const LineArtCase kCases[] = {
    // Over-lines, with runs longer than the search text replaced piece by piece.
    {"OverlineHook", OverlineHook, "\xAF\xAF\xAF\xAF\xAF\xAF", "`'\xAF`\x93`'\xAF`\x93"},
    {"OverlineHook", OverlineHook, "\xAF\xAF\xAF\xAF\xAF\xAF\xAF", "`'\xAF`\x93`'\xAF`\x93\xAF"},
    {"OverlineHook", OverlineHook, "\xAF\xAF", "\xAF\xAF"},
    {"OverlineStars", OverlineStars, "\xAF\xAF\xAF", "`**\xAF"},
    {"OverlineRings", OverlineRings, "x\xAF\xAF\xAFx", "x\xBA\xB0\xB0\xB0'x"},
    // The vee begins and ends with a macron, yet the same step does not search it again.
    {"OverlineVee", OverlineVee, "\xAF\xAF\xAF\xAF\xAF\xAF\xAF\xAF",
     "\xAF`v\xB4\xAF\xAF`v\xB4\xAF"},
    {"OverlineQuotes", OverlineQuotes, "\xAF\xAF\xAF", "\x94\x91\x94\x91\x94\x91"},
    {"OverlineDegrees", OverlineDegrees, "\xAF\xAF\xAF", "\xB0'\xB0'\xB0'"},
    {"OverlineOrdinals", OverlineOrdinals, "\xAF\xAF\xAF", "\xAA\x91\xAA\x91\xAA\x91"},
    {"OverlineZigzag", OverlineZigzag, "\xAF\xAF\xAF\xAF\xAF", "\xAF\\,/\xAF'v'"},
    {"OverlineZigzag", OverlineZigzag, "\xAF\xAF\xAF\xAF", "\xAF\xAF\xAF\xAF"},
    {"OverlineArms", OverlineArms, "\xAF\xAF\xAF\xAF\xAF\xAF", "\xAF\\(\xAF)/\"\xAF"},

    // Under-lines.
    {"UnderlineHook", UnderlineHook, "____", "_')\\._"},
    {"UnderlineCedillaBangs", UnderlineCedillaBangs, "___", "\xB8\xA1\xB8\xA1\xB8\xA1"},
    {"UnderlineLowQuotes", UnderlineLowQuotes, "___", "-\x82\x84\x82\xB8\x82"},
    {"UnderlineCommas", UnderlineCommas, "___", "\xB8\x82\xB8\x82\xB8\x82"},
    {"UnderlineCircumflex", UnderlineCircumflex, "______", "\xEE,\xEE,\xEE,\xEE,\xEE,\xEE,"},

    // Bars.
    {"BreakBars", BreakBars, "|a|",
     "\xA6"
     "a\xA6"},
    {"BarSemicolons", BarSemicolons, "| a |", "|;a;|"},
    {"BarCorners", BarCorners, "|\xAF\xAF \xA6\xAF\xAF", "|'\x98\xAF \xA6'\x98\xAF"},
    {"BarArrows", BarArrows, "|   a   |", "|=-a-=|"},
    {"BarWaves", BarWaves, "|      a      |", "|^v^--a--^v^|"},

    // Slashes and brackets.
    {"SlashesToBraces", SlashesToBraces, "/a\\", "{a}"},
    {"SlashesToBrackets", SlashesToBrackets, "/a\\", "[a]"},
    {"SlashesToParentheses", SlashesToParentheses, "/a\\", "(a)"},
    {"BracketsToSlashes", BracketsToSlashes, "{a}[b](c)", "/a\\/b\\/c\\"},

    // Line styles. In SoftenLines the steps for a slash with a space behind it run first and
    // take the spaces that the steps for a space in front of a slash would have found.
    {"SoftenLines", SoftenLines, "| / \\ ;", "\xA6 ,\xB4`,:"},
    {"CurveSlashes", CurveSlashes, "a / b \\ c x /y z \\w",
     "a ,\xB4"
     "b `,c x,\xB4y z`,w"},
    {"HardenLines", HardenLines, "\xA6 ,\xB4`,:", "| /  \\;"},
    {"DotLines", DotLines, "\xAF/\\|_\xA6", "\xA8\xA8.\xB7\xB7.:..:"},
    {"ShadeLines", ShadeLines, "a   |b  /c \\d",
     "a.:;\xA6"
     "b:;/c;\\d"},
    // Three spaces are taken before two: four spaces keep one of them.
    {"ShadeLines", ShadeLines, "    '", " .:;'"},
    {"ShadeLines", ShadeLines, "  \xA6 ", ":;\xA6 "},
};

TEST(LineArt, EachOperationRunsItsStepsInOrder) {
    for (const auto& c : kCases) {
        std::string text = c.text;
        EXPECT_EQ(c.restyle(text), c.expected) << c.name << " of " << c.text;
        EXPECT_EQ(text, c.expected) << c.name << " changes the caller's text";
    }
}

TEST(LineArt, TextWithoutAnyLineArtComesBackUnchanged) {
    const Restyle all[] = {
        OverlineHook,
        OverlineStars,
        OverlineRings,
        OverlineVee,
        OverlineQuotes,
        OverlineDegrees,
        OverlineOrdinals,
        OverlineZigzag,
        OverlineArms,
        UnderlineHook,
        UnderlineCedillaBangs,
        UnderlineLowQuotes,
        UnderlineCommas,
        UnderlineCircumflex,
        BreakBars,
        BarSemicolons,
        BarCorners,
        BarArrows,
        BarWaves,
        SlashesToBraces,
        SlashesToBrackets,
        SlashesToParentheses,
        BracketsToSlashes,
        SoftenLines,
        CurveSlashes,
        HardenLines,
        DotLines,
        ShadeLines,
    };
    for (const Restyle restyle : all) {
        std::string text = "abc";
        EXPECT_EQ(restyle(text), "abc");
        std::string empty;
        EXPECT_EQ(restyle(empty), "");
    }
}

}  // namespace
}  // namespace lumivex
