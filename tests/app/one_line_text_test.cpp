#include "app/one_line_text.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(WhyNotOneChatLine, AControlCharacterIsNamedWithItsPlace) {
    const struct {
        std::string text;
        const char* why;  // nullptr: it goes as one line
    } cases[] = {
        {"hello room", nullptr},
        {"caf\xE9 \x80 <b>", nullptr},
        {"", nullptr},
        {"one\r\ntwo", "The text holds a line break (U+000D) at character 4. A chat line is one "
                       "line: nothing was sent."},
        {"one\ntwo", "The text holds a line break (U+000A) at character 4."},
        {"\tx", "The text holds a tab (U+0009) at character 1."},
        {"a\x1A", "The text holds the control character U+001A at character 2."},
        {"a\x7F", "The text holds the control character U+007F at character 2."},
        {std::string("a\0b", 3), "The text holds the control character U+0000 at character 2."},
    };
    for (const auto& c : cases) {
        const auto why = WhyNotOneChatLine(c.text);
        if (c.why == nullptr) {
            EXPECT_FALSE(why) << c.text;
        } else {
            ASSERT_TRUE(why) << c.text;
            EXPECT_EQ(why->rfind(c.why, 0), 0u) << *why;
        }
    }
}

}  // namespace
}  // namespace lumivex
