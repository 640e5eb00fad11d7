/*
 * Tests the line-file writers. LinesFileText ends every entry with CR LF and writes it unchanged,
 * quotes and commas included. PairsFileText writes one "left*right" line for each left entry.
 */
#include "util/lines_file.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

TEST(LinesFileText, OneEntryALineWrittenUnchanged) {
    EXPECT_EQ(LinesFileText({}), "");
    EXPECT_EQ(LinesFileText({"a", "", "\"q\", r"}), "a\r\n\r\n\"q\", r\r\n");
}

TEST(PairsFileText, TheLeftListDecidesTheLineCount) {
    struct Case {
        const char* name;
        std::vector<std::string> left;
        std::vector<std::string> right;
        const char* text;
    };
    // A left entry with no right partner gets an empty right side, and extra right entries are
    // dropped.
    const Case cases[] = {
        {"equal lists", {"a", "b"}, {"1", "2"}, "a*1\r\nb*2\r\n"},
        {"right runs out", {"a", "b"}, {"1"}, "a*1\r\nb*\r\n"},
        {"right longer", {"a"}, {"1", "2"}, "a*1\r\n"},
        {"no left entries", {}, {"1"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PairsFileText(c.left, c.right), c.text) << c.name;
    }
}

}  // namespace
}  // namespace lumivex
