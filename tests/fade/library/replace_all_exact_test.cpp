#include "fade/library/replace_all_exact.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(ReplaceAllExact, Cases) {
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        {"aXbXc", "X", "--", "a--b--c"},
        {"abc", "B", "x", "abc"},  // case-sensitive
        {"abc", "", "x", "abc"},   // nothing to find: unchanged, and it ends
        {"", "a", "b", ""},
        {"aaa", "a", "aa", "aaaaaa"},  // the replacement holds find: once per occurrence
        {"xax", "a", "<a>", "x<a>x"},
        {"aaaa", "aa", "b", "bb"},  // left to right, no overlaps
        {"aaa", "aa", "b", "ba"},
        {"aab", "ab", "b", "ab"},  // text a replacement makes is not searched again
        {"hello", "hello", "", ""},
        {"abcabc", "abc", "abcabc", "abcabcabcabc"},
        {"ab\xE9"
         "ab",
         "\xE9", "\xC9",
         "ab\xC9"
         "ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceAllExact(c.text, c.find, c.replacement), c.result)
            << c.text << " / " << c.find << " / " << c.replacement;
    }
}

TEST(ReplaceAllExact, LongSelfRepeatingTextStaysLinear) {
    // Naive searching of "aaa...ab" in "aaa...a" is quadratic; this must still be quick.
    const std::string text(2000000, 'a');
    const std::string find = std::string(1000, 'a') + "b";
    EXPECT_EQ(ReplaceAllExact(text, find, "x"), text);
    const std::string many = std::string(1000000, 'a');
    EXPECT_EQ(ReplaceAllExact(many, "a", "aa").size(), 2000000u);
}

}  // namespace
}  // namespace lumivex
