#include "util/display_width.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivex {
namespace {

TEST(ClusterDisplayWidth, ColumnsAsATerminalDrawsTheCluster) {
    struct Case {
        std::string cluster;
        int columns;
        const char* what;
    };
    const Case cases[] = {
        {"", 0, "nothing"},
        {"a", 1, "ASCII"},
        {"\xC3\xA9", 1, "precomposed e acute"},
        {"e\xCC\x81", 1, "e and a combining acute"},
        {"a\xCC\x81\xCC\xA3\xCC\x88", 1, "a letter under three marks"},
        {"\xCC\x81", 0, "a combining acute alone"},
        {"\xE2\x80\x8B", 0, "zero-width space"},
        {"\t", 0, "a control"},
        {"\xE4\xB8\xAD", 2, "CJK ideograph"},
        {"\xE3\x81\x82", 2, "hiragana"},
        {"\xEF\xBC\xA1", 2, "fullwidth A"},
        {"\xEF\xBD\xB1", 1, "halfwidth katakana"},
        {"\xE3\x80\x8E", 2, "white corner bracket"},
        {"\xEA\xB0\x81", 2, "Hangul syllable"},
        {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", 2, "Hangul from its jamo"},
        {"\xE0\xA4\x95\xE0\xA4\xBF", 1, "Devanagari consonant and vowel sign"},
        {"\xD8\x80\xD9\xA1", 1, "prepended Arabic number sign"},
        {"\xE2\x98\x85", 1, "black star (ambiguous: one)"},
        {"\xE1\xB4\x84", 1, "small capital C"},
        {"\xF0\x9F\x98\x80", 2, "emoji"},
        {"\xF0\x9F\x98\x80\xEF\xB8\x8E", 1, "emoji asked for as text"},
        {"\xE2\x9D\xA4", 1, "heart, text by default"},
        {"\xE2\x9D\xA4\xEF\xB8\x8F", 2, "heart asked for as emoji"},
        {"#\xEF\xB8\x8F\xE2\x83\xA3", 2, "keycap"},
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 2, "thumbs up with a skin tone"},
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 2,
         "family (zero-width joiners)"},
        {"\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88", 2, "rainbow flag"},
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 2, "flag of France"},
        {"\xF0\x9F\x87\xAB", 1, "one regional indicator"},
        {"\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE"
         "\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF",
         2, "flag of England (tags)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClusterDisplayWidth(c.cluster), c.columns) << c.what;
    }
}

TEST(TextDisplayWidth, SumsTheClusters) {
    EXPECT_EQ(TextDisplayWidth(""), 0);
    EXPECT_EQ(TextDisplayWidth("hello"), 5);
    // a, CJK, emoji, e + accent, flag, family
    EXPECT_EQ(TextDisplayWidth("a\xE4\xB8\xAD\xF0\x9F\x98\x80"
                               "e\xCC\x81\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"
                               "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"),
              1 + 2 + 2 + 1 + 2 + 2);
}

}  // namespace
}  // namespace lumivex
