#include "fade/blend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fade/oklab.h"

namespace lumivex {
namespace {

double Chroma(Rgb color) { return ToOklch(ToOklab(color)).chroma; }
double HueDegrees(Rgb color) {
    double degrees = ToOklch(ToOklab(color)).hue * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

TEST(BlendNames, ReadTheOptionWords) {
    EXPECT_EQ(BlendSpaceNamed("rgb"), BlendSpace::kRgb);
    EXPECT_EQ(BlendSpaceNamed("oklab"), BlendSpace::kOklab);
    EXPECT_EQ(BlendSpaceNamed("oklch"), BlendSpace::kOklch);
    EXPECT_EQ(BlendSpaceNamed("hsv"), std::nullopt);
    EXPECT_EQ(HuePathNamed("shorter"), HuePath::kShorter);
    EXPECT_EQ(HuePathNamed("longer"), HuePath::kLonger);
    EXPECT_EQ(HuePathNamed("short"), std::nullopt);
}

TEST(BlendPerceptually, EndsAreTheGivenColoursExactly) {
    for (const Blend blend : {Blend{BlendSpace::kOklab}, Blend{BlendSpace::kOklch},
                              Blend{BlendSpace::kOklch, HuePath::kLonger}}) {
        EXPECT_EQ(BlendPerceptually(0xFF0033, 0x3366FF, 0.0, blend), 0xFF0033u);
        EXPECT_EQ(BlendPerceptually(0xFF0033, 0x3366FF, 1.0, blend), 0x3366FFu);
    }
}

TEST(BlendPerceptually, OklabMiddleIsHalfWayInEveryAxis) {
    struct Case {
        Rgb from, to;
    };
    const Case cases[] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFF00}, {0x000000, 0xFFFFFF}};
    for (const Case& c : cases) {
        const Oklab x = ToOklab(c.from), y = ToOklab(c.to);
        const Oklab middle = ToOklab(BlendPerceptually(c.from, c.to, 0.5, {BlendSpace::kOklab}));
        // Within what rounding to 8 bits per channel can move a colour.
        EXPECT_NEAR(middle.lightness, (x.lightness + y.lightness) / 2, 4e-3) << std::hex << c.from;
        EXPECT_NEAR(middle.a, (x.a + y.a) / 2, 4e-3) << std::hex << c.from;
        EXPECT_NEAR(middle.b, (x.b + y.b) / 2, 4e-3) << std::hex << c.from;
    }
}

TEST(BlendPerceptually, ComplementaryColoursMeetInAClearColourNotAMuddyOne) {
    // Straight RGB halves blue to yellow into grey 808080 (no chroma at all).
    const Rgb oklch_middle = BlendPerceptually(0x0000FF, 0xFFFF00, 0.5, {BlendSpace::kOklch});
    EXPECT_GT(Chroma(oklch_middle), 0.1);
    // Red to green: the RGB middle 808000 is a dark olive; OKLab keeps it lighter.
    const Rgb oklab_middle = BlendPerceptually(0xFF0000, 0x00FF00, 0.5, {BlendSpace::kOklab});
    EXPECT_GT(ToOklab(oklab_middle).lightness, ToOklab(0x808000).lightness + 0.1);
}

TEST(BlendPerceptually, OklchGoesRoundTheHueCircleTheWayAskedFor) {
    // Red (hue about 29 degrees) to green (about 142): the shorter way passes yellow
    // (about 110), the longer way passes blue (about 264).
    const Rgb shorter = BlendPerceptually(0xFF0000, 0x00FF00, 0.5, {BlendSpace::kOklch, HuePath::kShorter});
    const Rgb longer = BlendPerceptually(0xFF0000, 0x00FF00, 0.5, {BlendSpace::kOklch, HuePath::kLonger});
    EXPECT_GT(HueDegrees(shorter), 29);
    EXPECT_LT(HueDegrees(shorter), 142);
    EXPECT_TRUE(HueDegrees(longer) > 142 || HueDegrees(longer) < 29) << HueDegrees(longer);
    EXPECT_NEAR(HueDegrees(longer), 265.5, 15);
}

TEST(BlendPerceptually, AGreyTakesTheOtherColoursHue) {
    // White to red in OKLCH stays on red's hue all the way.
    for (const double t : {0.25, 0.5, 0.75}) {
        const Rgb between = BlendPerceptually(0xFFFFFF, 0xFF0000, t, {BlendSpace::kOklch});
        EXPECT_NEAR(HueDegrees(between), HueDegrees(0xFF0000), 3.0) << t;
    }
}

TEST(PerceptualRamp, GivesWhatBlendPerceptuallyGives) {
    const Blend blend{BlendSpace::kOklch, HuePath::kLonger};
    const PerceptualRamp ramp(0x102030, 0xF0E0D0, blend);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(ramp.At(k / 10.0), BlendPerceptually(0x102030, 0xF0E0D0, k / 10.0, blend)) << k;
    }
}

}  // namespace
}  // namespace lumivex
