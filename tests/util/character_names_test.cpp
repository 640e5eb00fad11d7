#include "util/character_names.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(CharacterNames, VisibleInQuotesInvisibleByCodePoint) {
    struct Case {
        std::string text;
        std::size_t offset;
        std::string described;
    };
    const Case cases[] = {
        {"a\xC5\x99", 1, "\"\xC5\x99\" (U+0159)"},
        {"\xF0\x9F\x98\x80", 0, "\"\xF0\x9F\x98\x80\" (U+1F600)"},
        {"e\xCC\x81", 1, "U+0301 (invisible or combining)"},
        {"\xE2\x80\x8D", 0, "U+200D (invisible or combining)"},      // zero-width joiner
        {"\xE2\x80\x8B", 0, "U+200B (invisible or combining)"},      // zero-width space
        {"\xEF\xBB\xBF", 0, "U+FEFF (invisible or combining)"},      // byte-order mark
        {"\xC2\xA0", 0, "U+00A0 (invisible or combining)"},          // no-break space
        {"\xEF\xB8\x8F", 0, "U+FE0F (invisible or combining)"},      // variation selector
        {"\xE0\xA4\xBF", 0, "U+093F (invisible or combining)"},      // a spacing vowel sign
        {"\xC3", 0, "a byte that is not UTF-8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeCharacterAt(c.text, c.offset), c.described) << c.text;
    }
}

TEST(CharacterNames, NumbersCountUserPerceivedCharacters) {
    const std::string family =
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string text = "a" + family + "e\xCC\x81" "b";
    EXPECT_EQ(CharacterNumberAt(text, 0), 1u);
    EXPECT_EQ(CharacterNumberAt(text, 1), 2u);
    EXPECT_EQ(CharacterNumberAt(text, 1 + family.size() - 1), 2u);  // inside the family
    EXPECT_EQ(CharacterNumberAt(text, 1 + family.size() + 1), 3u);  // the combining accent
    EXPECT_EQ(CharacterNumberAt(text, text.size() - 1), 4u);
}

}  // namespace
}  // namespace lumivex
