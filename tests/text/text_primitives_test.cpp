#include "text/text_primitives.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace lumivex {
namespace {

struct ReplaceCase {
    std::string text, find, replacement, expected;
};

TEST(ReplaceText, ReplacesEveryOccurrenceInAnyCaseAndScansOnBehindTheReplacement) {
    const ReplaceCase cases[] = {
        {"Abc ABC", "b", "x", "Axc AxC"},  // the rest keeps its letter case
        {"hello", "z", "y", "hello"},
        {"abcabc", "ABC", "x", "xx"},
        {"abc", "B", "XyZ", "aXyZc"},  // the replacement goes in exactly as passed
        {"aaa", "a", "aa", "aaaaaa"},  // replacements are never searched again
        {"baaa", "aa", "a", "baa"},    // nor is the text in front of the scanning point
        {"aaaa", "aa", "a", "aa"},
        {"\xC9t\xE9", "\xE9", "e", "ete"},  // E acute in both cases
        {"\x8A\x9A", "\x9A", "s", "ss"},    // S caron in both cases
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},  // an empty search text changes nothing
        {"a b", " ", "", "ab"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceText(text, c.find, c.replacement), c.expected) << c.text;
        EXPECT_EQ(text, c.expected) << "changed in place: " << c.text;
        EXPECT_EQ(ReplacedText(c.text, c.find, c.replacement), c.expected) << c.text;
    }
}

struct SwapCase {
    std::string text, first, second, expected;
};

TEST(SwapText, ExchangesThePairInOnePassExactCase) {
    const SwapCase cases[] = {
        {"(a) [b]", "(", ")", ")a( [b]"},
        {"abba", "a", "b", "baab"},
        {"/\\", "/", "\\", "\\/"},  // an exchanged character is not exchanged back
        {"aA", "a", "b", "bA"},     // exact case only
        {"<<x>>", "<<", ">>", ">>x<<"},
        {"abc", "ab", "a", "ac"},  // both match at the same place: the first is exchanged
        {"abc", "a", "ab", "abbc"},
        {"abc", "", "b", "ac"},  // an empty text of the pair is never looked for
        {"abc", "", "", "abc"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(SwapText(text, c.first, c.second), c.expected) << c.text;
        EXPECT_EQ(text, c.expected) << "changed in place: " << c.text;
    }
}

TEST(CountLines, CountsCarriageReturnsPlusOne) {
    const std::pair<std::string, std::int32_t> cases[] = {
        {"", 0}, {"a", 1}, {"a\r", 2}, {"a\r\nb", 2}, {"a\nb", 1}, {"\r\r", 3},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CountLines(text), expected) << text;
    }
}

struct LineCase {
    std::string text;
    std::int32_t n;
    std::string expected;
};

TEST(LineOfText, SplitsAtCarriageReturnsAndDropsLineFeeds) {
    const LineCase cases[] = {
        {"a\r\nb", 1, "a"},
        {"a\r\nb", 2, "b"},
        {"a\r\nb", 3, ""},
        {"a\r\nb", 0, ""},
        {"a\r\nb", -1, ""},
        {"a\nb", 1, "a\nb"},     // no CR: one line, returned whole with its LF
        {"x\ny\r\nz", 1, "xy"},  // with a CR the LFs go
        {"a\r\r\nc", 2, ""},
        {"a\r\r\nc", 3, "c"},
        {"a\r", 2, ""},
        {"one\r\ntwo\r\nthree", 2, "two"},
        {"one\r\ntwo\r\nthree", 3, "three"},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineOfText(c.text, c.n), c.expected) << c.text << " line " << c.n;
    }
}

TEST(CharAt, GivesTheCharacterOrEmptyTextOutsideTheText) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {1, "a"}, {3, "c"}, {4, ""}, {0, ""}, {-1, ""}, {INT64_MIN, ""},
    };
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(CharAt("abc", n), expected) << n;
    }
    EXPECT_EQ(CharAt("", 1), "");
}

TEST(SmallTextOperations, ReverseDoubleAndRemoveSpaces) {
    EXPECT_EQ(ReverseText("ab\xE9"),
              "\xE9"
              "ba");
    EXPECT_EQ(ReverseText(""), "");
    EXPECT_EQ(DoubleLetters("abc"), "aabbcc");
    EXPECT_EQ(DoubleLetters("a\r\n"), "aa\r\r\n\n");
    EXPECT_EQ(DoubleLetters(""), "");
    EXPECT_EQ(RemoveSpaces(" a b  c "), "abc");
    EXPECT_EQ(RemoveSpaces("a\tb"), "a\tb");
}

}  // namespace
}  // namespace lumivex
