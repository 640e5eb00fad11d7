#include "fade/writers/line_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "styled_lines.h"
#include "support/utf8_styled_lines.h"

namespace lumivex {
namespace {

std::vector<std::size_t> Starts(const StyledLine& line) {
    const LineCharacters characters(line);
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i <= characters.count(); ++i) starts.push_back(characters.Start(i));
    return starts;
}

TEST(LineCharacters, ABytePerCharacterOrAClusterEach) {
    struct Case {
        const char* what;
        std::string text;
        TextEncoding encoding;
        std::vector<std::size_t> starts;
    };
    const Case cases[] = {
        {"windows-1252", "caf\xE9", TextEncoding::kWindows1252, {0, 1, 2, 3, 4}},
        {"ascii in utf-8", "ab c", TextEncoding::kUtf8, {0, 1, 2, 3, 4}},
        {"an accent and a family", "e\xCC\x81" "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9 x",
         TextEncoding::kUtf8, {0, 3, 14, 15, 16}},
        {"chinese", "\xE4\xB8\xAD\xE6\x96\x87", TextEncoding::kUtf8, {0, 3, 6}},
        {"a flag", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", TextEncoding::kUtf8, {0, 8}},
        {"cr lf is one", "a\r\nb", TextEncoding::kUtf8, {0, 1, 3, 4}},
        {"empty", "", TextEncoding::kUtf8, {0}},
    };
    for (const Case& c : cases) {
        StyledLine line = StyledLine::Blank(c.text);
        line.encoding = c.encoding;
        EXPECT_EQ(Starts(line), c.starts) << c.what;
        EXPECT_EQ(LineCharacters(line).count(), c.starts.size() - 1) << c.what;
    }
}

TEST(LineCharacters, OnlyASpaceOnItsOwnIsASpace) {
    // A space that a combining mark follows is a cluster of its own kind, not a break.
    StyledLine line = test_support::Utf8Fade("a b \xCC\x81" "c");
    const LineCharacters characters(line);
    ASSERT_EQ(characters.count(), 5u);
    const bool spaces[] = {false, true, false, false, false};
    for (std::size_t i = 0; i < characters.count(); ++i) {
        EXPECT_EQ(characters.IsSpace(line, i), spaces[i]) << i;
    }
}

}  // namespace
}  // namespace lumivex
