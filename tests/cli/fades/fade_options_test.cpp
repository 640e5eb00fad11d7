#include "fades/fade_options.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

TEST(ParseChatColor, RedFirstWithOrWithoutHash) {
    EXPECT_EQ(ParseChatColor("FF0000"), 255);
    EXPECT_EQ(ParseChatColor("#0000ff"), 16711680);
    EXPECT_EQ(ParseChatColor("#00FF00"), 65280);
    EXPECT_FALSE(ParseChatColor("#00FF0"));
    EXPECT_FALSE(ParseChatColor("0x00FF00"));
    EXPECT_FALSE(ParseChatColor(""));
}

TEST(StyleTags, AsTheMainWindowWraps) {
    struct Case {
        Style style;
        const char* open;
        const char* close;
    };
    const Case cases[] = {{Style::kNormal, "", ""},    {Style::kBold, "<b>", "</b>"},
                          {Style::kItalic, "<i>", "</i>"}, {Style::kUnderline, "<u>", "</u>"},
                          {Style::kStrike, "<s>", "</s>"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(OpeningTag(c.style), c.open);
        EXPECT_STREQ(ClosingTag(c.style), c.close);
    }
}

}  // namespace
}  // namespace lumivex::cli
