#include "text/text_operations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "text/line_transforms.h"
#include "text/list_text.h"
#include "text/text_primitives.h"

namespace lumivex {
namespace {

using Arguments = std::vector<std::string>;

TEST(TextOperations, NamesAreUniqueKebabCaseWithOneLineDescriptions) {
    std::set<std::string_view> names;
    for (const TextOperation& operation : TextOperations()) {
        EXPECT_TRUE(names.insert(operation.name).second) << operation.name;
        EXPECT_FALSE(operation.name.empty());
        for (const char c : operation.name) {
            EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-') << operation.name;
        }
        EXPECT_FALSE(operation.description.empty()) << operation.name;
        for (const char c : operation.description) {
            EXPECT_TRUE(c >= ' ' && c <= '~') << operation.name;
        }
        const bool takes_two = operation.name == "replace" || operation.name == "swap";
        EXPECT_EQ(operation.argument_count, takes_two ? 2u : 0u) << operation.name;
    }
    // 28 line-art restylings, 5 line transforms and 5 primitives.
    EXPECT_EQ(names.size(), 38u);
}

struct CatalogCase {
    std::string name;
    std::string text;
    Arguments arguments;
    std::string expected;
};

TEST(TextOperations, EachNameRunsItsOperation) {
    const CatalogCase cases[] = {
        {"overline-vee", "\xAF\xAF\xAF\xAF", {}, "\xAF`v\xB4\xAF"},
        {"underline-hook", "___", {}, "_')\\."},
        {"break-bars", "|", {}, "\xA6"},
        {"slashes-to-braces", "/a\\", {}, "{a}"},
        {"shade-lines", "  /", {}, ":;/"},
        {"double-letters-by-line", "ab\r\nc", {}, "aabb\r\ncc"},
        {"indent-lines", "a\r\nb", {}, " a\r\n b"},
        {"drop-first-letters", " a", {}, "a"},
        {"mirror", "(ab/", {}, "\\ba)"},
        {"upside-down", "a\r\nb", {}, "b\r\na"},
        {"reverse", "abc", {}, "cba"},
        {"double-letters", "abc", {}, "aabbcc"},
        {"remove-spaces", "a b", {}, "ab"},
        {"replace", "Abc ABC", {"b", "x"}, "Axc AxC"},
        {"swap", "(a) [b]", {"(", ")"}, ")a( [b]"},
        // A missing argument counts as empty text.
        {"replace", "abc", {}, "abc"},
        {"swap", "abc", {"b"}, "ac"},
    };
    for (const auto& c : cases) {
        const TextOperation* operation = FindTextOperation(c.name);
        ASSERT_NE(operation, nullptr) << c.name;
        EXPECT_EQ(operation->run(c.text, c.arguments), c.expected) << c.name;
    }
    EXPECT_EQ(FindTextOperation("no-such-operation"), nullptr);
}

// Line art, line breaks of every kind, brackets, quotes and letters, so that every
// operation finds work in it.
std::string LongText(std::size_t length) {
    const std::string piece =
        "Ab \xAF\xAF\xAF\xAF\xAF\xAF\xAF ___ |   a   | /x\\ (y) [z] {w} <v> \xAB\xBB\x8B\x9B"
        " ;:,'`\xB4\x91\x92\x88\xB8\x84\" it's\r\nok.\r\n\n\r      |\xAF\xAF\xA6";
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) {
        text += piece;
    }
    text.resize(length);
    return text;
}

// Runs one operation on a long text; the label says which, should it fail or crash.
template <typename Run>
void RunOnLongText(const std::string& what, std::size_t length, Run run) {
    SCOPED_TRACE(what + " on " + std::to_string(length) + " characters");
    run();
}

// Every operation works past 16-bit lengths and gives whole results there. How the cost
// of each grows with the length is measured by the growth benchmark, not here.
TEST(TextOperations, EveryOperationWorksOnLongTexts) {
    for (const std::size_t length : {std::size_t{32768}, std::size_t{1000000}}) {
        const std::string mixed = LongText(length);
        const std::string one_line(length, '\xAF');
        const std::string letters(length, 'a');
        for (const TextOperation& operation : TextOperations()) {
            const Arguments arguments = {"a", "aa"};
            for (const std::string* text : {&mixed, &one_line, &letters}) {
                RunOnLongText(std::string(operation.name), length, [&] {
                    const std::string result = operation.run(*text, arguments);
                    EXPECT_FALSE(result.empty()) << operation.name;
                });
            }
        }
        RunOnLongText("CountLines", length, [&] { EXPECT_GT(CountLines(mixed), 1); });
        RunOnLongText("LineOfText", length, [&] {
            LineOfText(mixed, CountLines(mixed));
            LineOfText(mixed, CountLines(mixed) / 2);
            LineOfText(one_line, 1);
        });
        RunOnLongText("CharAt", length,
                    [&] { EXPECT_EQ(CharAt(letters, static_cast<std::int64_t>(length)), "a"); });
        RunOnLongText("WalkLines", length, [&] { WalkLines(mixed); });
        RunOnLongText("ListToText", length, [&] {
            const std::vector<std::string> items(length / 4, "ab");
            EXPECT_EQ(ListToText(items).size(), items.size() * 6 - 2);
        });
        const auto path = std::filesystem::temp_directory_path() / "lumivex_long_pairs.txt";
        std::ofstream(path, std::ios::binary) << mixed;
        RunOnLongText("ReadPairsFile", length, [&] {
            std::vector<std::string> left, right;
            ReadPairsFile(path.string(), left, right);
            EXPECT_EQ(left.size(), right.size());
        });
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace lumivex
