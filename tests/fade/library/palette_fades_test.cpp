#include "fade/library/palette_fades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tag_digits.h"

namespace lumivex {
namespace {

using testing_support::TagDigits;

constexpr std::string_view kTag = "<FONT COLOR=#";

std::string Tag(std::string_view digits) {
    return std::string(kTag) + std::string(digits) + ">";
}

TEST(PaletteFades, GreyAbcEndsInFifteenEmptyTags) {
    std::string expected = Tag("000000") + "a" + Tag("111111") + "b" + Tag("222222") + "c";
    for (const char* digits :
         {"333333", "444444", "555555", "666666", "777777", "888888", "999999", "888888", "777777",
          "666666", "555555", "444444", "333333", "222222", "111111"}) {
        expected += Tag(digits);
    }
    EXPECT_EQ(BuildPaletteFade(Palette::kGrey, "abc"), expected);
}

TEST(PaletteFades, GroupsOfEighteenAlwaysWriteAllTags) {
    struct Case {
        std::size_t length;
        std::size_t tags;
    };
    const Case cases[] = {{0, 0}, {1, 18}, {17, 18}, {18, 18}, {19, 36}, {36, 36}, {37, 54}};
    for (const auto& c : cases) {
        std::string text;
        for (std::size_t i = 0; i < c.length; ++i)
            text += static_cast<char>('a' + i % 26);
        const auto line = BuildPaletteFade(Palette::kBlue, text);
        EXPECT_EQ(TagDigits(line, kTag).size(), c.tags) << c.length;
        // With the tags taken out the text is left, in order: the rest are empty tags.
        std::string characters;
        for (std::size_t at = 0; at < line.size();) {
            if (line.compare(at, kTag.size(), kTag) == 0) {
                at += kTag.size() + 7;
            } else {
                characters += line[at++];
            }
        }
        EXPECT_EQ(characters, text);
    }
}

TEST(PaletteFades, TheNineteenthCharacterStartsTheWaveAgain) {
    const std::string text = "abcdefghijklmnopqrs";
    const auto line = BuildPaletteFade(Palette::kYellow, text);
    EXPECT_NE(line.find(Tag("999900") + "r" + Tag("FFFF00") + "s"), std::string::npos);
}

TEST(PaletteFades, EveryPaletteHasItsEighteenColours) {
    struct Case {
        const char* name;
        Palette palette;
        const char* first;
        const char* peak;  // colour 10, the turn of the wave
    };
    const Case cases[] = {{"yellow", Palette::kYellow, "FFFF00", "111100"},
                          {"red", Palette::kRed, "FF0000", "110000"},
                          {"grey", Palette::kGrey, "000000", "999999"},
                          {"blue", Palette::kBlue, "000019", "0000F1"},
                          {"green", Palette::kGreen, "001100", "00FF00"}};
    for (const auto& c : cases) {
        ASSERT_EQ(PaletteNamed(c.name), c.palette);
        const auto& colors = PaletteColors(c.palette);
        EXPECT_EQ(colors[0], c.first) << c.name;
        EXPECT_EQ(colors[9], c.peak) << c.name;
        // Down and back: colour 10 - k equals colour 10 + k.
        for (std::size_t k = 1; k <= 8; ++k) {
            EXPECT_EQ(colors[9 - k], colors[9 + k]) << c.name << " " << k;
        }
        EXPECT_EQ(TagDigits(BuildPaletteFade(c.palette, std::string(18, 'x')), kTag),
                  std::vector<std::string>(colors.begin(), colors.end()));
    }
    EXPECT_FALSE(PaletteNamed("Yellow"));
    EXPECT_FALSE(PaletteNamed("purple"));
}

}  // namespace
}  // namespace lumivex
