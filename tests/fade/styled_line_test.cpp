#include "fade/styled_line.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(Rgb, ChannelsRedFirst) {
    EXPECT_EQ(MakeRgb(0x12, 0x34, 0x56), 0x123456u);
    EXPECT_EQ(RedOf(0x123456), 0x12);
    EXPECT_EQ(GreenOf(0x123456), 0x34);
    EXPECT_EQ(BlueOf(0x123456), 0x56);
}

TEST(StyledLine, BlankHasAColourAndStylePerCharacter) {
    const StyledLine line = StyledLine::Blank("abc");
    EXPECT_EQ(line.text, "abc");
    EXPECT_EQ(line.colors, (std::vector<Rgb>{0, 0, 0}));
    EXPECT_EQ(line.styles, (std::vector<CharacterStyle>{0, 0, 0}));
    EXPECT_EQ(line.size(), 3u);
}

TEST(StyledLine, AddStyleKeepsWhatEachCharacterHad) {
    StyledLine line = StyledLine::Blank("ab");
    line.styles[0] = kRaised;
    line.AddStyle(kBold | kItalic);
    EXPECT_EQ(line.styles, (std::vector<CharacterStyle>{kRaised | kBold | kItalic, kBold | kItalic}));
}

}  // namespace
}  // namespace lumivex
