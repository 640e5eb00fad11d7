/*
 * Checks FadedLine, which turns parsed fade options and a text into a markup line and the way it
 * is to be delivered. Each expected line comes from calling the fade library directly. The tests
 * therefore fix which library fade FadedLine picks for the options and how the style tags wrap it,
 * not what the fades produce.
 */
#include "commands.h"

#include <gtest/gtest.h>

#include "fade/four_color_fade.h"
#include "fade/library/fixed_count_fades.h"
#include "fade/library/many_color_fade.h"
#include "fade/library/palette_fades.h"
#include "fade/library/preset_fades.h"
#include "fade/library/two_tone_fades.h"

namespace lumivex::cli {
namespace {

// A failed parse is reported but still returns default Options, so the test goes on to compare.
Options Parsed(const std::vector<std::string>& arguments) {
    const auto parsed = ParseArguments(arguments);
    EXPECT_TRUE(parsed.options) << parsed.error;
    return parsed.options.value_or(Options{});
}

TEST(FadedLine, StyleTagsAroundTheFourColourFade) {
    Options options;
    // The colours are set on Options directly, skipping the parser, so they are given as
    // ColorValue numbers.
    options.colors = {0, 255, 65280, 16711680};
    options.style = Style::kBold;
    EXPECT_EQ(FadedLine(options, "hi").markup,
              "<b>" + FadeFourColors(0, 255, 65280, 16711680, "hi", false) + "</b>");
    options.style = Style::kNormal;
    options.wavy = true;
    // wavy with an empty text yields empty markup, with no tags around it.
    EXPECT_EQ(FadedLine(options, "").markup, "");
    EXPECT_EQ(FadedLine(options, "a").markup, "<Font Color=#FF0000><sup>a");
}

TEST(FadedLine, EachColourCountUsesItsOwnFade) {
    const std::string text = "the quick brown fox";
    // The command line reads RRGGBB, and each ColorValue holds those bytes in reverse order:
    // FF0000 matches c[0], 0x0000FF, and 563412 matches c[4], 0x123456.
    const ColorValue c[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x123456,
                            0x654321, 0x00FFFF, 0xFF00FF, 0x808080, 0x010203, 0x0A0B0C};
    struct Case {
        std::vector<std::string> colors;
        std::string expected;
    };
    // One and six colours use FadeManyColors with the count; two, three, five and ten each have
    // their own fade.
    const Case cases[] = {
        {{"FF0000"}, FadeManyColors(1, std::vector<ColorValue>{c[0]}, text, false)},
        {{"FF0000", "00FF00"}, FadeTwoColors(c[0], c[1], text, false)},
        {{"FF0000", "00FF00", "0000FF"}, FadeThreeColors(c[0], c[1], c[2], text, false)},
        {{"FF0000", "00FF00", "0000FF", "FFFFFF", "563412"},
         FadeFiveColors(c[0], c[1], c[2], c[3], c[4], text, false)},
        {{"FF0000", "00FF00", "0000FF", "FFFFFF", "563412", "214365"},
         FadeManyColors(6, std::vector<ColorValue>{c[0], c[1], c[2], c[3], c[4], c[5]}, text,
                        false)},
        {{"FF0000", "00FF00", "0000FF", "FFFFFF", "563412", "214365", "FFFF00", "FF00FF",
          "808080", "030201"},
         FadeTenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], text, false)},
    };
    for (const auto& k : cases) {
        std::string list;
        for (const auto& colour : k.colors) list += (list.empty() ? "" : ",") + colour;
        const auto line = FadedLine(Parsed({"fade", "--colors", list}), text);
        EXPECT_EQ(line.markup, k.expected) << list;
        EXPECT_EQ(line.delivery, LineDelivery::kChatLine);
    }
}

TEST(FadedLine, FixedFadesAndTheirDeliveries) {
    const std::string text = "abcdef";
    struct Case {
        std::vector<std::string> arguments;
        DeliverableLine expected;
    };
    // Preset and two-tone fades carry their own delivery; a palette fade goes as a chat line, and
    // wavy text has delivery kNone.
    const Case cases[] = {
        {{"fade", "--preset", "36"}, *BuildPresetFade(36, text)},
        {{"fade", "--preset", "1"}, *BuildPresetFade(1, text)},
        {{"fade", "--two-tone", "6"}, *BuildTwoToneFade(6, text)},
        {{"fade", "--palette", "grey"},
         {BuildPaletteFade(Palette::kGrey, text), LineDelivery::kChatLine}},
        {{"fade", "--wavy-text"}, {BuildWavyText(text), LineDelivery::kNone}},
    };
    for (const auto& c : cases) {
        const auto line = FadedLine(Parsed(c.arguments), text);
        EXPECT_EQ(line.markup, c.expected.markup) << c.arguments[1];
        EXPECT_EQ(line.delivery, c.expected.delivery) << c.arguments[1];
    }
    // --style italic wraps even a preset fade in <i> tags.
    EXPECT_EQ(FadedLine(Parsed({"fade", "--preset", "3", "--style", "italic"}), "ab").markup,
              "<i>" + BuildPresetFade(3, "ab")->markup + "</i>");
}

}  // namespace
}  // namespace lumivex::cli
