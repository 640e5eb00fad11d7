#include "fade/library/fade_call.h"

#include <gtest/gtest.h>

#include "fade/four_color_fade.h"
#include "fade/library/styled_fades.h"

namespace lumivex {
namespace {

const ColorValue kColors[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

TEST(FadeColorsAs, ChatWithRgbIsTheFadeItself) {
    FadeOptions options;
    options.wavy = true;
    const FadeResult result = FadeColorsAs(kColors, "hello room", options);
    EXPECT_TRUE(result.fits);
    EXPECT_FALSE(result.widened);
    EXPECT_EQ(result.line, FadeFourColors(kColors[0], kColors[1], kColors[2], kColors[3],
                                          "hello room", true));
    options.style = kBold | kUnderline;
    EXPECT_EQ(FadeColorsAs(kColors, "hi", options).line,
              "<b><u>" + FadeFourColors(kColors[0], kColors[1], kColors[2], kColors[3], "hi", true) +
                  "</u></b>");
}

TEST(FadeColorsAs, AnyDialectBlendAndStyle) {
    FadeOptions options;
    options.dialect = Dialect::kMinecraft;
    options.blend.space = BlendSpace::kOklab;
    options.style = kBold;
    StyledLine expected = StyledColorFade(kColors, "hello", false, options.blend);
    expected.AddStyle(kBold);
    EXPECT_EQ(FadeColorsAs(kColors, "hello", options).line, WriteLine(expected, Dialect::kMinecraft));
}

TEST(FadeColorsAs, FitsTheBudgetOrSaysItCannot) {
    FadeOptions options;
    options.dialect = Dialect::kMinecraft;
    options.budget.max_length = 256;
    const std::string text(60, 'x');  // 60 * 9 = 540 characters with a colour each
    const FadeResult fitted = FadeColorsAs(kColors, text, options);
    EXPECT_TRUE(fitted.fits);
    EXPECT_TRUE(fitted.widened);
    EXPECT_LE(fitted.line.size(), 256u);
    EXPECT_GT(fitted.spans, 1u);
    options.budget.max_length = 60;  // the text alone fills it
    const FadeResult refused = FadeColorsAs(kColors, text, options);
    EXPECT_FALSE(refused.fits);
    EXPECT_TRUE(refused.line.empty());
}

}  // namespace
}  // namespace lumivex
