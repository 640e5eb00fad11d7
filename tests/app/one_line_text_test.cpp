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

TEST(InClientCodePage, ACharacterTheCodePageCannotHoldIsNamedWithItsPlace) {
    const struct {
        std::string utf8_text;
        const char* in_code_page;  // nullptr: refused
        const char* why;
    } cases[] = {
        {"hello room", "hello room", nullptr},
        {"", "", nullptr},
        {"caf\u00E9 \u20AC \u0153", "caf\xE9 \x80 \x9C", nullptr},
        {"snow \u2603", nullptr,
         "The text holds the character U+2603 \"\u2603\" at character 6, which the chat "
         "client's code page (Windows-1252) cannot hold. Nothing was sent."},
        // Positions count characters, not bytes: "\u00E9" is two bytes, one character.
        {"\u00E9\u00E9 \u0101 \u2603", nullptr,
         "The text holds the character U+0101 \"\u0101\" at character 4,"},
        {"\U0001F600", nullptr, "The text holds the character U+1F600 \"\U0001F600\" at character 1,"},
        // The control character comes later and is left to WhyNotOneChatLine.
        {"a\u0151\n", nullptr, "The text holds the character U+0151 \"\u0151\" at character 2,"},
        {"ab\xC3", nullptr, "The text holds something that is not a character at character 3."},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto text = InClientCodePage(c.utf8_text, &why);
        if (c.in_code_page != nullptr) {
            ASSERT_TRUE(text) << c.utf8_text << ": " << why;
            EXPECT_EQ(*text, c.in_code_page);
        } else {
            EXPECT_FALSE(text) << c.utf8_text;
            EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
        }
    }
}

}  // namespace
}  // namespace lumivex
