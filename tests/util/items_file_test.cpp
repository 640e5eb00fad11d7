/*
 * Tests ParseItemsFile, which splits file contents into items at commas and line ends, skips
 * spaces before an item and unquotes a quoted one. The tests also show what LinesFileText output
 * becomes when it is read back, and that a large file is read to its last line.
 */
#include "util/items_file.h"

#include <gtest/gtest.h>

#include "util/lines_file.h"

namespace lumivex {
namespace {

using Items = std::vector<std::string>;

TEST(ParseItemsFile, SplitsAtCommasAndLineEndsAndUnquotes) {
    struct Case {
        const char* name;
        std::string contents;
        Items items;
    };
    // Only spaces before an item are skipped. After a closing quote, the rest up to the next comma
    // is dropped. An unclosed quote takes everything to the end, line ends included. CR LF, a lone
    // LF and a lone CR each end a line, and an empty line is one empty item.
    const Case cases[] = {
        {"empty file", "", {}},
        {"one line", "alpha\r\n", {"alpha"}},
        {"no final line end", "alpha\r\nbeta", {"alpha", "beta"}},
        {"commas split", "a,b,c\r\n", {"a", "b", "c"}},
        {"leading spaces skipped", "  a,   b\r\n", {"a", "b"}},
        {"inner and trailing spaces kept", "a b ,c\r\n", {"a b ", "c"}},
        {"quoted keeps commas", "\"a,b\",c\r\n", {"a,b", "c"}},
        {"quoted after spaces", "   \"x y\"\r\n", {"x y"}},
        {"rest after closing quote dropped", "\"ab\"cd,e\r\n", {"ab", "e"}},
        {"quote inside unquoted item stays", "a\"b,c\r\n", {"a\"b", "c"}},
        {"unclosed quote runs to the end", "\"ab,c\r\nd", {"ab,c\r\nd"}},
        {"empty line is an empty item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"comma before line end", "a,\r\nb\r\n", {"a", "", "b"}},
        {"lone LF and lone CR end lines", "a\nb\rc", {"a", "b", "c"}},
        {"empty quoted item", "\"\",x\r\n", {"", "x"}},
        {"high bytes pass", "\xE9t\xE9,\x80\r\n", {"\xE9t\xE9", "\x80"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseItemsFile(c.contents), c.items) << c.name;
    }
}

TEST(ParseItemsFile, ASavedEntryHoldingACommaComesBackAsTwo) {
    // LinesFileText writes entries unchanged, so a comma inside an entry splits it on reading and
    // leading spaces are dropped: three saved entries come back as four.
    const Items saved = {"Smith, John", "plain", " padded"};
    EXPECT_EQ(ParseItemsFile(LinesFileText(saved)), (Items{"Smith", "John", "plain", "padded"}));
}

TEST(ParseItemsFile, LongFilesParseInOnePass) {
    std::string contents;
    for (int i = 0; i < 200000; ++i)
        contents += "entry,\"x,y\"\r\n";
    const Items items = ParseItemsFile(contents);
    // 200000 lines of two items each give 400000 items; checking the last two shows that the final
    // line was reached and unquoted.
    ASSERT_EQ(items.size(), 400000u);
    EXPECT_EQ(items[399998], "entry");
    EXPECT_EQ(items[399999], "x,y");
}

}  // namespace
}  // namespace lumivex
