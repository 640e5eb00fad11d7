// What the fade commands do to a line's text before fading it, and to Discord's block.
#include "fades/line_checks.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

TEST(LineChecks, TabsBecomeSpacesToTheNextStop) {
    constexpr TextEncoding kUtf8 = TextEncoding::kUtf8;
    constexpr TextEncoding k1252 = TextEncoding::kWindows1252;
    struct Case {
        std::string text;
        std::size_t tab_size;
        std::string expanded;
        TextEncoding encoding = TextEncoding::kUtf8;
    };
    const Case cases[] = {
        {"a\tb", 8, "a       b"},
        {"\tb", 8, "        b"},
        {"12345678\tx", 8, "12345678        x"},
        {"1234567\tx", 8, "1234567 x"},
        {"a\t\tb", 4, "a       b"},
        {"ab\t", 2, "ab  "},
        {"plain", 8, "plain"},
        // UTF-8 columns are user-perceived characters: a letter of two bytes, a family
        // of five code points and a letter with a combining accent are one column each.
        {"\xC5\xBC\tb", 8, "\xC5\xBC       b", kUtf8},
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\tx", 4,
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7   x", kUtf8},
        {"e\xCC\x81" "e\tx", 4, "e\xCC\x81" "e  x", kUtf8},
        // Windows-1252: a byte a column.
        {"\xE9\tb", 8, "\xE9       b", k1252},
        {"\xC5\xBC\tb", 8, "\xC5\xBC      b", k1252},
    };
    for (const Case& c : cases) {
        std::string out, error;
        EXPECT_TRUE(ExpandTabs(c.text, c.tab_size, c.encoding, out, error)) << error;
        EXPECT_EQ(out, c.expanded) << c.text;
        EXPECT_EQ(HasControlCharacter(c.text, c.encoding),
                  c.text.find('\t') != std::string::npos);
    }
}

TEST(LineChecks, OtherControlCharactersAreNamed) {
    struct Case {
        std::string text;
        const char* says;
        TextEncoding encoding = TextEncoding::kUtf8;
    };
    const Case cases[] = {
        {"a\x1b[1m", "U+001B at character 2"},
        {std::string("\0x", 2), "U+0000 at character 1"},
        {"ab\rc", "U+000D at character 3"},
        {"a\tb\x7F", "U+007F at character 4"},
        {"\x01", "U+0001 at character 1"},
        {"a\tb\x7F", "U+007F at character 4", TextEncoding::kWindows1252},
        // Counted in user-perceived characters; UTF-8's own controls (C1) too.
        {"\xF0\x9F\x98\x80\xC5\x99\x1b", "U+001B at character 3"},
        {"a\xC2\x85" "b", "U+0085 at character 2"},
    };
    for (const Case& c : cases) {
        std::string out, error;
        EXPECT_TRUE(HasControlCharacter(c.text, c.encoding)) << c.text;
        EXPECT_FALSE(ExpandTabs(c.text, 8, c.encoding, out, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // In Windows-1252, C2 85 is two letters.
    EXPECT_FALSE(HasControlCharacter("a\xC2\x85" "b", TextEncoding::kWindows1252));
}

TEST(LineChecks, AnAmpersandThatWouldReadAsACode) {
    struct Case {
        std::string text;
        bool refused;
    };
    const Case cases[] = {
        {"R&D", true},      {"r&d", true},    {"&l", true},   {"&#FF0000", true},
        {"a&x", true},      {"&r", true},     {"&0", true},   {"Tom & Jerry", false},
        {"AT&T", false},    {"&&", false},    {"end&", false}, {"&z", false},
        {"&g", false},      {"plain", false}, {"&p", false},  {"& &K", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!AmpersandCodeIn(c.text).empty(), c.refused) << c.text;
    }
    EXPECT_NE(AmpersandCodeIn("R&D").find("\"&D\" at character 2"), std::string::npos);
    EXPECT_NE(AmpersandCodeIn("\xC5\xBC\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 R&D").find("at character 5"),
              std::string::npos);
}

TEST(LineChecks, Windows1252OutputNamesWhatItCannotHold) {
    EXPECT_EQ(Windows1252Refusal("caf\xC3\xA9 \xE2\x82\xAC"), "");
    EXPECT_EQ(Windows1252Refusal("a\xF0\x9F\x98\x80\xC5\x99"),
              "the character \"\xF0\x9F\x98\x80\" (U+1F600) at character 2 cannot be written in "
              "Windows-1252, which --encoding windows-1252 asks for; without it this format "
              "writes UTF-8");
    EXPECT_NE(Windows1252Refusal("e\xCC\x81").find("U+0301 (invisible or combining) at character 1"),
              std::string::npos);
}

TEST(LineChecks, DiscordSaysWhatItCannotShow) {
    struct Case {
        CharacterStyle used;
        std::string says;
    };
    const Case cases[] = {
        {0, ""},
        {kBold | kUnderline, ""},
        {kItalic, "left out: italic"},
        {kStrike | kBold, "left out: strike-through"},
        {kRaised, "left out: the wave"},
        {kItalic | kStrike | kLowered, "left out: italic, strike-through, the wave"},
    };
    for (const Case& c : cases) {
        const std::string message = DiscordUnshownStyles(c.used);
        if (c.says.empty()) {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
    StyledLine line = StyledLine::Blank("ab");
    line.styles[1] = kItalic | kBold;
    EXPECT_EQ(StylesUsed(line), kItalic | kBold);
}

TEST(LineChecks, BacktickRunsCannotCloseTheBlock) {
    const std::string z = "\xE2\x80\x8B";
    struct Case {
        std::string body;
        std::string broken;
    };
    const Case cases[] = {
        {"a``b", "a``b"},
        {"```", "``" + z + "`"},
        {"x```y", "x``" + z + "`y"},
        {"``````", "``" + z + "``" + z + "``"},
        {"````", "``" + z + "``"},
        {"``\x1b[31m`", "``\x1b[31m`"},  // a colour between: no fence
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        const std::string written = "```ansi\n" + c.body + "\n```";
        std::string out = "before\n" + written;
        EXPECT_EQ(HoldsCodeFence(written), c.body != c.broken) << c.body;
        EXPECT_EQ(BreakCodeFences(out, 7), c.body != c.broken) << c.body;
        EXPECT_EQ(out, "before\n```ansi\n" + c.broken + "\n```") << c.body;
    }
}

}  // namespace
}  // namespace lumivex::cli
