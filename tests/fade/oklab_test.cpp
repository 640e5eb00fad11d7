#include "fade/oklab.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumivex {
namespace {

TEST(ToOklab, MatchesThePublishedReferenceValues) {
    struct Case {
        Rgb color;
        double lightness, a, b;
    };
    const Case cases[] = {
        {0xFFFFFF, 1.0000, 0.0000, 0.0000},  {0xFF0000, 0.6280, 0.2249, 0.1258},
        {0x00FF00, 0.8664, -0.2339, 0.1795}, {0x0000FF, 0.4520, -0.0325, -0.3115},
        {0x000000, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const Oklab lab = ToOklab(c.color);
        EXPECT_NEAR(lab.lightness, c.lightness, 5e-5) << std::hex << c.color;
        EXPECT_NEAR(lab.a, c.a, 5e-5) << std::hex << c.color;
        EXPECT_NEAR(lab.b, c.b, 5e-5) << std::hex << c.color;
    }
}

TEST(FromOklab, EveryEightBitColourComesBackToItself) {
    std::size_t wrong = 0;
    Rgb first_wrong = 0;
    for (Rgb color = 0; color <= 0xFFFFFF; ++color) {
        if (FromOklab(ToOklab(color)) != color) {
            if (wrong++ == 0) first_wrong = color;
        }
    }
    EXPECT_EQ(wrong, 0u) << "first: " << std::hex << first_wrong;
}

TEST(FromOklab, ClipsColoursOutsideTheGamutChannelByChannel) {
    struct Case {
        Oklab color;
        Rgb expected;
    };
    const Case cases[] = {
        {{2.0, 0.0, 0.0}, 0xFFFFFF},   // brighter than white
        {{-1.0, 0.0, 0.0}, 0x000000},  // darker than black
        // A red far beyond sRGB's: red saturates, green and blue cannot go below zero.
        {{0.6280, 0.5, 0.1258}, 0xFF0000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromOklab(c.color), c.expected);
    }
}

TEST(Oklch, IsOklabInPolarForm) {
    const Oklab red = ToOklab(0xFF0000);
    const Oklch polar = ToOklch(red);
    EXPECT_NEAR(polar.chroma, std::hypot(0.2249, 0.1258), 1e-4);
    EXPECT_NEAR(polar.hue, std::atan2(0.1258, 0.2249), 1e-3);
    const Oklab back = FromOklch(polar);
    EXPECT_NEAR(back.a, red.a, 1e-12);
    EXPECT_NEAR(back.b, red.b, 1e-12);
    EXPECT_EQ(FromOklab(back), 0xFF0000u);
}

TEST(OklabDistanceSquared, IsZeroOnlyForTheSameColour) {
    EXPECT_EQ(OklabDistanceSquared(ToOklab(0x123456), ToOklab(0x123456)), 0.0);
    EXPECT_GT(OklabDistanceSquared(ToOklab(0x123456), ToOklab(0x123457)), 0.0);
    // Black to white is the whole lightness axis.
    EXPECT_NEAR(OklabDistanceSquared(ToOklab(0), ToOklab(0xFFFFFF)), 1.0, 1e-6);
}

}  // namespace
}  // namespace lumivex
