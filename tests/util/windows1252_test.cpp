#include "util/windows1252.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(Windows1252Case, MapsLettersOfTheCodePage) {
    struct Case {
        unsigned char upper, lower;
    };
    const Case pairs[] = {{'A', 'a'}, {'Z', 'z'}, {0xC0, 0xE0}, {0xDE, 0xFE},
                          {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    for (const auto& p : pairs) {
        EXPECT_EQ(LowerCase1252(static_cast<char>(p.upper)), static_cast<char>(p.lower));
        EXPECT_EQ(UpperCase1252(static_cast<char>(p.lower)), static_cast<char>(p.upper));
    }
    // Not letters: multiplication and division signs, digits, sharp s keep their byte.
    for (int c : {0xD7, 0xF7, int{'5'}, 0xDF, int{'@'}, int{'['}}) {
        EXPECT_EQ(LowerCase1252(static_cast<char>(c)), static_cast<char>(c));
        EXPECT_EQ(UpperCase1252(static_cast<char>(c)), static_cast<char>(c));
    }
    EXPECT_EQ(ToLower1252("Some MEMBER \xC9"), "some member \xE9");
}

TEST(Windows1252Utf8, EveryByteRoundTrips) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const auto back = Utf8ToWindows1252(Windows1252ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Windows1252Utf8, KnownCharacters) {
    EXPECT_EQ(Windows1252ToUtf8("^\xB2\xAC-"), "^\u00B2\u00AC-");
    EXPECT_EQ(Windows1252ToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(Utf8ToWindows1252("caf\u00E9 \u20AC").value(), "caf\xE9 \x80");
}

TEST(Windows1252Utf8, RefusesWhatTheCodePageCannotHoldAndWhatIsNotUtf8) {
    using enum Utf8Refusal;
    struct Case {
        std::string text;
        std::size_t offset;
        Utf8Refusal why;
    };
    const Case cases[] = {
        {"ok \u4E2D", 3, kNotInWindows1252},
        {"x\U0001F600", 1, kNotInWindows1252},
        {"\xFF", 0, kNotUtf8},
        {"ab\xC3", 2, kNotUtf8},
        {"\xC3(", 0, kNotUtf8},
        // Overlong forms: a zero byte and '<' under longer disguises.
        {"a\xC0\x80" "b", 1, kNotUtf8},
        {"\xC0\xBC", 0, kNotUtf8},
        {"\xC1\x81", 0, kNotUtf8},
        {"<b\xE0\x80\xBC", 2, kNotUtf8},
        {"\xF0\x80\x80\xBC", 0, kNotUtf8},
        {"\xE0\x82\xAC", 0, kNotUtf8},  // the euro sign's byte, overlong
        // Surrogates, alone or as a pair, and beyond U+10FFFF.
        {"\xED\xA0\x80", 0, kNotUtf8},
        {"z\xED\xBF\xBF", 1, kNotUtf8},
        {"\xED\xA0\xBD\xED\xB8\x80", 0, kNotUtf8},
        {"\xF4\x90\x80\x80", 0, kNotUtf8},
    };
    for (const auto& c : cases) {
        std::size_t offset = 999;
        Utf8Refusal why{};
        EXPECT_FALSE(Utf8ToWindows1252(c.text, &offset, &why).has_value()) << c.text;
        EXPECT_EQ(offset, c.offset) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
    // The shortest forms at each length's edge still convert.
    EXPECT_EQ(Utf8ToWindows1252("\x7F\xC2\xA0\xE2\x82\xAC").value(), "\x7F\xA0\x80");
}

TEST(Windows1252Utf8, RefusalsAreDescribedInOneLine) {
    EXPECT_EQ(DescribeUtf8Refusal("ab\xC0\xBC", 2, Utf8Refusal::kNotUtf8),
              "the input is not valid UTF-8 at byte 3 (counting from 1)");
    EXPECT_EQ(DescribeUtf8Refusal("x \xE2\x86\x92 y", 2, Utf8Refusal::kNotInWindows1252),
              "the character \"\xE2\x86\x92\" (U+2192) at character 3 cannot be written in "
              "Windows-1252, the chat client's code page");
    // Counted in user-perceived characters, and a combining accent named by its code point.
    EXPECT_EQ(DescribeUtf8Refusal("e\xCC\x81\xC5\x99", 3, Utf8Refusal::kNotInWindows1252),
              "the character \"\xC5\x99\" (U+0159) at character 2 cannot be written in "
              "Windows-1252, the chat client's code page");
    EXPECT_EQ(DescribeUtf8Refusal("e\xCC\x81", 1, Utf8Refusal::kNotInWindows1252),
              "the character U+0301 (invisible or combining) at character 1 cannot be written "
              "in Windows-1252, the chat client's code page");
}

}  // namespace
}  // namespace lumivex
