#include "common/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex::cli {
namespace {

TEST(FirstInvalidUtf8Byte, FindsTheFirstByteThatBreaksTheEncoding) {
    struct Case {
        std::string text;
        std::optional<std::size_t> invalid;  // 0-based start of the bad sequence
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"plain ASCII", std::nullopt},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", std::nullopt},  // é, euro sign, emoji
        {"ab\xE9 cd", 2},                  // a Windows-1252 byte where UTF-8 was expected
        {"\x80", 0},                       // a continuation byte with no lead
        {"x\xC3", 1},                      // cut short by the end
        {"x\xE2\x82", 1},                  // cut short after two of three
        {"\xE2(\xAC", 0},                  // a lead followed by a non-continuation
        {"\xC0\x80", 0},                   // overlong NUL (C0 and C1 never lead)
        {"\xC1\x81", 0},                   // overlong "A"
        {"\xE0\x80\xAF", 0},               // overlong three-byte form
        {"\xED\xA0\x80", 0},               // a surrogate, U+D800
        {"\xF4\x90\x80\x80", 0},           // above U+10FFFF
        {"\xF5\x80\x80\x80", 0},           // a lead byte UTF-8 never uses
        {std::string(40, 'a') + "\xFF", 40},  // past the fast ASCII scan
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstInvalidUtf8Byte(c.text), c.invalid) << c.text;
    }
}

TEST(FromTerminal, SaysWhereTheInputIsNotUtf8AndWhatWindows1252CannotHold) {
    std::string error;
    EXPECT_EQ(FromTerminal("ab\xE9 cd", Encoding::kUtf8, error), std::nullopt);
    EXPECT_EQ(error, "the input is not valid UTF-8 at byte 3 (counting from 1)");

    error.clear();
    EXPECT_EQ(FromTerminal("\xC1\x81", Encoding::kUtf8, error), std::nullopt);  // not 'A'
    EXPECT_EQ(error, "the input is not valid UTF-8 at byte 1 (counting from 1)");

    error.clear();
    EXPECT_EQ(FromTerminal("x \xE2\x86\x92 y", Encoding::kUtf8, error), std::nullopt);  // arrow
    EXPECT_EQ(error, "the character \"\xE2\x86\x92\" (U+2192) at character 3 cannot be "
                     "written in Windows-1252, the chat client's code page");
}

// Input the client cannot take as it is: refused with one clear line, whatever the
// encoding.
TEST(FromTerminal, RefusesZeroBytesOverlongFormsAndSurrogates) {
    struct Case {
        std::string text;
        Encoding encoding;
        std::string error;
    };
    const Case cases[] = {
        {std::string("a\0b", 3), Encoding::kUtf8,
         "the input holds a zero byte at byte 2 (counting from 1); is it UTF-16? Save it as "
         "UTF-8 or ANSI and try again"},
        {std::string("\xFF\xFEH\0i\0", 6), Encoding::kWindows1252,
         "the input holds a zero byte at byte 4 (counting from 1); is it UTF-16? Save it as "
         "UTF-8 or ANSI and try again"},
        {"x\xC0\x80", Encoding::kUtf8, "the input is not valid UTF-8 at byte 2 (counting from 1)"},
        {"\xC0\xBC"
         "b>",
         Encoding::kUtf8, "the input is not valid UTF-8 at byte 1 (counting from 1)"},
        {"ab\xE0\x80\xBC", Encoding::kUtf8,
         "the input is not valid UTF-8 at byte 3 (counting from 1)"},
        {"\xED\xA0\x80", Encoding::kUtf8,
         "the input is not valid UTF-8 at byte 1 (counting from 1)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(FromTerminal(c.text, c.encoding, error), std::nullopt) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(StartsWithUtf16Mark, EitherByteOrder) {
    EXPECT_TRUE(StartsWithUtf16Mark("\xFF\xFEH"));
    EXPECT_TRUE(StartsWithUtf16Mark("\xFE\xFF"));
    EXPECT_FALSE(StartsWithUtf16Mark("\xFF"));
    EXPECT_FALSE(StartsWithUtf16Mark("\xEF\xBB\xBFhi"));  // UTF-8's mark is not UTF-16
    EXPECT_FALSE(StartsWithUtf16Mark(""));
}

TEST(FromTerminal, ConvertsUtf8AndPassesWindows1252Through) {
    std::string error;
    EXPECT_EQ(FromTerminal("caf\xC3\xA9 \xE2\x82\xAC", Encoding::kUtf8, error),
              std::string("caf\xE9 \x80"));
    EXPECT_EQ(FromTerminal(std::string(100, 'q'), Encoding::kUtf8, error), std::string(100, 'q'));
    EXPECT_EQ(FromTerminal("ab\xE9", Encoding::kWindows1252, error), std::string("ab\xE9"));
    EXPECT_EQ(error, "");
}

TEST(AppendForTerminal, WritesWindows1252AsUtf8AfterWhatIsThere) {
    struct Case {
        std::string text, utf8;
    };
    const Case cases[] = {
        {"", ""},
        {"<Font Color=#FF0000>a", "<Font Color=#FF0000>a"},
        {std::string(70, 'm') + "\xE9\x80", std::string(70, 'm') + "\xC3\xA9\xE2\x82\xAC"},
        {"\xE9" + std::string(70, 'm'), "\xC3\xA9" + std::string(70, 'm')},
    };
    for (const Case& c : cases) {
        std::string out = "kept|";
        AppendForTerminal(c.text, Encoding::kUtf8, out);
        EXPECT_EQ(out, "kept|" + c.utf8);
        out = "kept|";
        AppendForTerminal(c.text, Encoding::kWindows1252, out);
        EXPECT_EQ(out, "kept|" + c.text);
    }
}

TEST(AsciiPrefixLength, StopsAtTheFirstHighByteWhereverItIs) {
    for (std::size_t at = 0; at < 100; ++at) {
        std::string text(100, 'a');
        text[at] = '\x80';
        EXPECT_EQ(AsciiPrefixLength(text), at);
    }
    EXPECT_EQ(AsciiPrefixLength(std::string(100, 'a')), 100u);
}

}  // namespace
}  // namespace lumivex::cli
