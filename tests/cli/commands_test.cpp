#include "commands.h"

#include <gtest/gtest.h>

#include "fade/four_color_fade.h"

namespace lumivex::cli {
namespace {

TEST(FadedLine, StyleTagsAroundTheFourColourFade) {
    Options options;
    options.colors = {0, 255, 65280, 16711680};
    options.style = Style::kBold;
    EXPECT_EQ(FadedLine(options, "hi"),
              "<b>" + FadeFourColors(0, 255, 65280, 16711680, "hi", false) + "</b>");
    options.style = Style::kNormal;
    options.wavy = true;
    EXPECT_EQ(FadedLine(options, ""), "");
    EXPECT_EQ(FadedLine(options, "a"), "<Font Color=#FF0000><sup>a");
}

}  // namespace
}  // namespace lumivex::cli
