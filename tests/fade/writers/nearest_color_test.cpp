#include "fade/writers/nearest_color.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(Palettes, HoldTheirColoursInOrder) {
    ASSERT_EQ(IrcColors().size(), 99u);
    EXPECT_EQ(IrcColors()[0], 0xFFFFFFu);
    EXPECT_EQ(IrcColors()[4], 0xFF0000u);
    EXPECT_EQ(IrcColors()[16], 0x470000u);
    EXPECT_EQ(IrcColors()[63], 0xFF0098u);
    EXPECT_EQ(IrcColors()[98], 0xFFFFFFu);
    ASSERT_EQ(DiscordColors().size(), 8u);
    EXPECT_EQ(DiscordColors()[0], 0x4F545Cu);
    EXPECT_EQ(DiscordColors()[7], 0xFFFFFFu);
    ASSERT_EQ(XtermColors().size(), 240u);
    EXPECT_EQ(XtermColors()[0], 0x000000u);      // 16
    EXPECT_EQ(XtermColors()[215], 0xFFFFFFu);    // 231
    EXPECT_EQ(XtermColors()[216], 0x080808u);    // 232
    EXPECT_EQ(XtermColors()[239], 0xEEEEEEu);    // 255
}

TEST(NearestColor, ByOklabDistanceTheLowerNumberOnATie) {
    struct Case {
        Rgb color;
        std::size_t irc, discord;
    };
    const Case cases[] = {
        {0xFFFFFF, 0, 7},   // 0 and 98 are both white: 0
        {0x000000, 1, 0},   // 1 and 88 are both black: 1; Discord's nearest is its grey
        {0xFF0000, 4, 1},   // 4 and 52 are both red: 4
        {0x0000FF, 60, 4},
        {0x00FF00, 56, 2},
        {0x131313, 89, 0},
        {0xFF9CFF, 86, 7},  // a light pink: Discord's white is nearer than its pink
    };
    NearestColor irc(IrcColors());
    NearestColor discord(DiscordColors());
    for (const Case& c : cases) {
        EXPECT_EQ(irc.IndexOf(c.color), c.irc) << std::hex << c.color;
        EXPECT_EQ(discord.IndexOf(c.color), c.discord) << std::hex << c.color;
    }
}

TEST(NearestColor, EveryPaletteColourFindsItselfOrAnEqualTwin) {
    NearestColor irc(IrcColors());
    for (std::size_t i = 0; i < IrcColors().size(); ++i) {
        EXPECT_EQ(IrcColors()[irc.IndexOf(IrcColors()[i])], IrcColors()[i]) << i;
    }
}

}  // namespace
}  // namespace lumivex
