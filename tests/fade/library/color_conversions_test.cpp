#include "fade/library/color_conversions.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(ColorConversions, ColorToChannels) {
    struct Case {
        ColorValue color;
        ColorChannels channels;
    };
    const Case cases[] = {{16711935, {255, 0, 255}},
                          {0, {0, 0, 0}},
                          {16777215, {255, 255, 255}},
                          {0x123456, {0x56, 0x34, 0x12}},
                          {65280, {0, 255, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColorToChannels(c.color), c.channels) << c.color;
    }
}

TEST(ColorConversions, ColorFromBarValuesRoundsHalvesEvenAndSaturates) {
    EXPECT_EQ(ColorFromBarValues(300, 128, 0), 33023);
    EXPECT_EQ(ColorFromBarValues(2.5, 3.5, 0.5), ComposeColor(2, 4, 0));
    EXPECT_EQ(ColorFromBarValues(32767, 32767, 32767), 16777215);
    EXPECT_EQ(ColorFromBarValues(-4, 1e300, 0), ComposeColor(0, 255, 0));
}

TEST(ColorConversions, HexDigitValueReadsUpperCaseOnly) {
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15},
                                          {'a', 0}, {'f', 0}, {'G', 0},  {'#', 0}};
    for (const auto& [character, value] : cases) {
        EXPECT_EQ(HexDigitValue(character), value) << character;
    }
}

TEST(ColorConversions, HexValue) {
    const std::pair<const char*, float> cases[] = {
        {"ff", 255.0f},
        {"1A", 26.0f},
        {"", 0.0f},
        {"zz", 0.0f},
        {"FFFFFF", 16777215.0f},
        {"123456789", 591751040.0f},  // the last eight digits, single-precision sums
        {"0000000F", 15.0f},
        {"f0", 240.0f}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(HexValue(text), value) << text;
    }
}

TEST(ColorConversions, ChatColorToColorValue) {
    const std::pair<const char*, ColorValue> cases[] = {
        {"#FF0000", 255},        {"FF0000", 255}, {"#0000FF", 16711680}, {"#00FF00", 65280},
        {"#ff0033", 0x3300FF},   {"", 0},         {"GG0000", 0},  // stops at the first non-digit
        {"#12345678", 0x785634},  // with "#": the last six characters
        {"12345678", 0x783412},   // without: the text as it stands
        {"#F0", 0xF00},           // a short colour keeps its "#", where reading stops
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ChatColorToColorValue(text), value) << text;
    }
}

TEST(ColorConversions, InvertColor) {
    EXPECT_EQ(InvertColor(0), 16777215);
    EXPECT_EQ(InvertColor(255), 16776960);
    EXPECT_EQ(InvertColor(0x123456), 0xEDCBA9);
}

TEST(ColorConversions, GradientBandsRunFromTopToBottom) {
    const auto grey = GradientBandColors(0, 16777215);
    for (int i = 0; i < kGradientBands; ++i) {
        EXPECT_EQ(grey[static_cast<std::size_t>(i)], ComposeColor(i, i, i)) << i;
    }
    const auto red_to_blue = GradientBandColors(255, 16711680);
    EXPECT_EQ(red_to_blue.front(), 255);
    EXPECT_EQ(red_to_blue.back(), 16711680);
    EXPECT_EQ(red_to_blue[1], ComposeColor(254, 0, 1));
    EXPECT_EQ(red_to_blue[128], ComposeColor(127, 0, 128));
}

}  // namespace
}  // namespace lumivex
