#include "fade/library/styled_fades.h"

#include <gtest/gtest.h>

#include <vector>

#include "fade/library/fade_call.h"
#include "fade/writers/dialect.h"

namespace lumivex {
namespace {

std::string Text(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

TEST(StyledColorFade, WrittenInChatIsEachCountsOwnFade) {
    const std::vector<ColorValue> palette = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000,
                                             0x808080, 0x3366FF, 0xFF0033, 0x33CC33, 0xFF9900,
                                             0x123456, 0xABCDEF};
    for (std::size_t count = 2; count <= palette.size(); ++count) {
        const std::vector<ColorValue> colors(palette.begin(), palette.begin() + static_cast<long>(count));
        for (const std::size_t length : {0u, 1u, 2u, 5u, 11u, 100u, 1001u}) {
            for (const bool wavy : {false, true}) {
                const std::string text = Text(length);
                EXPECT_EQ(WriteLine(StyledColorFade(colors, text, wavy), Dialect::kChat),
                          FadeColorsInChat(colors, text, wavy))
                    << count << " colours, " << length << " characters" << (wavy ? ", wavy" : "");
            }
        }
    }
}

TEST(StyledColorFade, OneColourOrNone) {
    const std::vector<ColorValue> one = {0x3366FF};  // red in the low byte: FF6633
    const StyledLine line = StyledColorFade(one, "ab", true);
    EXPECT_EQ(line.colors, (std::vector<Rgb>{0xFF6633, 0xFF6633}));
    EXPECT_EQ(line.styles, (std::vector<CharacterStyle>{0, 0}));
    const StyledLine none = StyledColorFade({}, "ab", false);
    EXPECT_EQ(none.styles, (std::vector<CharacterStyle>{kUncoloured, kUncoloured}));
}

TEST(StyledColorFade, TheBlendChangesOnlyTheColoursBetweenTheGivenOnes) {
    const std::vector<ColorValue> colors = {0x0000FF, 0xFF0000};  // red to blue
    const StyledLine rgb = StyledColorFade(colors, "abcd", false);
    const StyledLine oklab = StyledColorFade(colors, "abcd", false, {BlendSpace::kOklab});
    EXPECT_EQ(rgb.colors.back(), 0x0000FFu);
    EXPECT_EQ(oklab.colors.back(), 0x0000FFu);
    EXPECT_NE(rgb.colors[1], oklab.colors[1]);
}

// Exact ends, for any count of colours and any length (fewer characters than colours
// too): the first character on the first colour, the last on the last, in every blend.
TEST(StyledColorFade, ExactEndsForAnyCountAndLength) {
    const std::vector<ColorValue> palette = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000,
                                             0x808080, 0x3366FF, 0xFF0033, 0x33CC33, 0xFF9900,
                                             0x123456};
    for (const Blend blend : {Blend{}, Blend{BlendSpace::kOklch}}) {
        for (std::size_t count = 2; count <= palette.size(); ++count) {
            const std::vector<ColorValue> colors(palette.begin(),
                                                 palette.begin() + static_cast<long>(count));
            for (const std::size_t length : {1u, 2u, 3u, 5u, 11u, 100u}) {
                SCOPED_TRACE(std::to_string(count) + " colours, " + std::to_string(length));
                const StyledLine line =
                    StyledColorFade(colors, Text(length), true, blend, FadeEnds::kExact);
                ASSERT_EQ(line.colors.size(), length);
                EXPECT_EQ(line.colors.front(), RgbOf(ChannelsOf(colors.front())));
                if (length > 1) EXPECT_EQ(line.colors.back(), RgbOf(ChannelsOf(colors.back())));
                EXPECT_EQ(line.styles.front(), kRaised);  // the wave starts where it did
            }
        }
    }
    // Three characters among five colours: the middle one on the middle colour.
    const std::vector<ColorValue> five = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000};
    EXPECT_EQ(StyledColorFade(five, "abc", false, {}, FadeEnds::kExact).colors,
              (std::vector<Rgb>{0xFF0000, 0x0000FF, 0x000000}));
    // Two between three: half-way between the neighbours.
    const std::vector<ColorValue> three = {0x0000FF, 0x00FF00, 0xFF0000};
    EXPECT_EQ(StyledColorFade(three, "abcd", false, {}, FadeEnds::kExact).colors.front(),
              0xFF0000u);
}

TEST(StyledPresetFade, ExactEndsRunFromTheRampsStartToItsTop) {
    // Row 3 ramps green from 0 to 255: exact gives 0, 85, 170, 255.
    EXPECT_EQ(StyledPresetFade(3, "abcd", FadeEnds::kExact)->colors,
              (std::vector<Rgb>{0x000000, 0x005500, 0x00AA00, 0x00FF00}));
    EXPECT_EQ(StyledPresetFade(3, "a", FadeEnds::kExact)->colors, (std::vector<Rgb>{0x000000}));
}

TEST(StyledPresetFade, RampAndOpeningStyles) {
    // Row 3 ramps green ("00pp00") with no style; row 33 opens <B><U>; row 57 <B><I>.
    const StyledLine row3 = *StyledPresetFade(3, "abcd");
    EXPECT_EQ(row3.colors, (std::vector<Rgb>{0x004000, 0x008000, 0x00BF00, 0x00FF00}));
    EXPECT_EQ(row3.styles, (std::vector<CharacterStyle>(4, 0)));
    EXPECT_EQ(StyledPresetFade(33, "a")->styles.front(), kBold | kUnderline);
    EXPECT_EQ(StyledPresetFade(57, "a")->styles.front(), kBold | kItalic);
    // Row 12's fixed pair "37" stays: 37qqFF.
    EXPECT_EQ(StyledPresetFade(12, "a")->colors.front(), 0x3700FFu);
    EXPECT_FALSE(StyledPresetFade(0, "a").has_value());
    EXPECT_FALSE(StyledPresetFade(64, "a").has_value());
}

TEST(StyledPaletteFade, TheEighteenColoursInTurn) {
    const StyledLine line = StyledPaletteFade(Palette::kRed, Text(20));
    EXPECT_EQ(line.colors[0], 0xFF0000u);
    EXPECT_EQ(line.colors[1], 0x990000u);
    EXPECT_EQ(line.colors[17], 0x990000u);
    EXPECT_EQ(line.colors[18], 0xFF0000u);
}

TEST(StyledTwoToneFade, ColoursLiftsAndTheStylesRowSixLeavesOpen) {
    struct Case {
        int row;
        std::vector<Rgb> colors;
        std::vector<CharacterStyle> styles;
    };
    const Case cases[] = {
        {2, {0xFF0000, 0x006400, 0xFF0000, 0x006400, 0xFF0000}, {0, 0, 0, 0, 0}},
        {4, {0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000}, {kRaised, 0, kLowered, 0, kRaised}},
        // Short forms are filled up with zeros: "#00F" is 00F000, "#0F" 0F0000, "#F0" F00000.
        {1, {0x00F000, 0x0000FF, 0xF00000, 0x0000FF, 0x00F000}, {0, 0, 0, 0, 0}},
        {6,
         {0x0F0000, 0x0000FF, 0xF00000, 0x0000FF, 0x0F0000},
         {kRaised | kStrike | kItalic, kStrike | kItalic, kLowered | kStrike | kItalic,
          kStrike | kItalic, kRaised | kStrike | kItalic}},
    };
    for (const Case& c : cases) {
        const StyledLine line = *StyledTwoToneFade(c.row, "abcde");
        EXPECT_EQ(line.colors, c.colors) << c.row;
        EXPECT_EQ(line.styles, c.styles) << c.row;
    }
    EXPECT_FALSE(StyledTwoToneFade(8, "a").has_value());
}

TEST(StyledWavyText, NoColourOnlyTheLift) {
    const StyledLine line = StyledWavyText("abcde");
    EXPECT_EQ(line.styles,
              (std::vector<CharacterStyle>{kUncoloured | kRaised, kUncoloured,
                                           kUncoloured | kLowered, kUncoloured,
                                           kUncoloured | kRaised}));
}

}  // namespace
}  // namespace lumivex
