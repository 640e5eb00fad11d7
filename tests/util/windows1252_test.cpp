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

TEST(Windows1252Utf8, RefusesWhatTheCodePageCannotHold) {
    struct Case {
        std::string text;
        std::size_t offset;
    };
    const Case cases[] = {{"ok \u4E2D", 3}, {"\xFF", 0}, {"ab\xC3", 2}, {"\xC3(", 0},
                          {"x\U0001F600", 1}};
    for (const auto& c : cases) {
        std::size_t offset = 999;
        EXPECT_FALSE(Utf8ToWindows1252(c.text, &offset).has_value()) << c.text;
        EXPECT_EQ(offset, c.offset) << c.text;
    }
}

}  // namespace
}  // namespace lumivex
