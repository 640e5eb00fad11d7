#include "fade/color.h"

#include <gtest/gtest.h>

#include <random>

namespace lumivex {
namespace {

TEST(PadHexSix, PadsToSixDigitsAndNeverCuts) {
    struct Case {
        ColorValue value;
        const char* hex;
    };
    const Case cases[] = {{0, "000000"},
                          {255, "0000FF"},
                          {4096, "001000"},
                          {16777215, "FFFFFF"},
                          {0xABCDE, "0ABCDE"},
                          {static_cast<ColorValue>(0x8000000F), "8000000F"},
                          {-1, "FFFFFFFF"},
                          {0x01000000, "1000000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PadHexSix(c.value), c.hex) << c.value;
    }
}

TEST(ComposeColor, CountsChannelsAbove255As255AndBelow0As0) {
    EXPECT_EQ(ComposeColor(300, 0, 0), ComposeColor(255, 0, 0));
    EXPECT_EQ(ComposeColor(1000, 32767, 256), 16777215);
    EXPECT_EQ(ComposeColor(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(ComposeColor(-5, 0, -1), 0);  // our choice for the negative case
}

TEST(SplitHexColor, ReadsRedFromTheEndAndBlueFromTheFront) {
    struct Case {
        const char* hex;
        ChannelTriple channels;
    };
    const Case cases[] = {{"0000FF", {255, 0, 0}},
                          {"FF0000", {0, 0, 255}},
                          {"123456", {0x56, 0x34, 0x12}},
                          // A system-colour reference: element number, 0 and 128.
                          {"8000000F", {15, 0, 128}},
                          {"", {0, 0, 0}},
                          {"F", {15, 0, 15}}};
    for (const auto& c : cases) {
        EXPECT_EQ(SplitHexColor(c.hex), c.channels) << c.hex;
    }
}

TEST(SplitHexColor, RecoversEveryChannelThatPadHexSixWrote) {
    for (int r = 0; r < 256; r += 3) {
        for (int g = 0; g < 256; g += 5) {
            for (int b = 0; b < 256; b += 7) {
                const ChannelTriple expected{static_cast<int16_t>(r), static_cast<int16_t>(g),
                                             static_cast<int16_t>(b)};
                ASSERT_EQ(SplitHexColor(PadHexSix(ComposeColor(r, g, b))), expected);
            }
        }
    }
}

// ChannelsOf reads the channels from the value's bits; the rule is SplitHexColor of
// PadHexSix's text. Values of every digit count, system-colour references included.
TEST(ChannelsOf, ReadsWhatSplitHexColorReadsFromPadHexSix) {
    std::mt19937 random(1252);
    for (int round = 0; round < 100000; ++round) {
        const auto bits = static_cast<uint32_t>(random());
        const auto value = static_cast<ColorValue>(bits >> (round % 33 == 32 ? 0 : round % 32));
        ASSERT_EQ(ChannelsOf(value), SplitHexColor(PadHexSix(value))) << value;
    }
    for (const ColorValue value : {0, 1, 0xFFFFFF, 0x1000000, 0xFFFFFFF, 0x10000000,
                                   static_cast<ColorValue>(0x8000000F), -1}) {
        EXPECT_EQ(ChannelsOf(value), SplitHexColor(PadHexSix(value))) << value;
    }
}

TEST(WebColorHex, WritesRedFirst) {
    EXPECT_EQ(WebColorHex(255, 0, 51), "FF0033");
    EXPECT_EQ(WebColorHex(0, 0, 10), "00000A");
    EXPECT_EQ(WebColorHex(0, 255, 255), "00FFFF");
    EXPECT_EQ(WebColorHex(1, 2, 3), "010203");
    EXPECT_EQ(WebColorHex(300, 0, 0), "FF0000");
}

TEST(WebColorHex, AppendFormMatches) {
    for (int v : {-3, 0, 1, 15, 16, 128, 254, 255, 256, 999}) {
        std::string out = "x";
        AppendWebColorHex(out, v, 255 - v, v / 2);
        std::string expected = "x";
        expected += WebColorHex(v, 255 - v, v / 2);
        EXPECT_EQ(out, expected) << v;
    }
}

}  // namespace
}  // namespace lumivex
