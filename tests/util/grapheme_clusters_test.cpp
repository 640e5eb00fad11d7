/*
 * Checks the grapheme cluster functions three ways: named strings with their expected clusters,
 * the empty and end-of-text edge cases, and every case line of Unicode's GraphemeBreakTest.txt.
 * Each named case is split by stepping with NextGraphemeClusterEnd and is also checked against
 * CountGraphemeClusters and GraphemeClusterBoundaries, so the three functions must agree.
 * Break-test lines are parsed into UTF-8 text plus byte-offset boundaries, which compare directly
 * with GraphemeClusterBoundaries. The named cases and the file both hold the rules of Unicode
 * 15.0.
 */
#include "util/grapheme_clusters.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "unicode_data_files.h"
#include "util/utf8.h"

namespace lumivex {
namespace {

using test_support::ReadUnicodeDataLines;

// Each step starts where the last cluster ended, so the pieces always join back into the whole
// text and an empty text gives no pieces.
std::vector<std::string> Clusters(std::string_view text) {
    std::vector<std::string> clusters;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = NextGraphemeClusterEnd(text, start);
        clusters.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return clusters;
}

// The byte lengths of the expected clusters also give the expected boundaries, which
// TypedSequences builds from them.
struct ClusterCase {
    const char* name;
    std::string text;
    std::vector<std::string> clusters;
};

// The sequences people type today, each one character, beside their near misses.
const ClusterCase kClusterCases[] = {
    {"ascii", "abc", {"a", "b", "c"}},
    {"one ascii character", "a", {"a"}},
    {"cr lf", "a\r\nb", {"a", "\r\n", "b"}},
    {"lf cr", "\n\r", {"\n", "\r"}},
    {"cr at the end", "a\r", {"a", "\r"}},
    {"tab", "a\tb", {"a", "\t", "b"}},
    {"polish", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87",
     {"Z", "a", "\xC5\xBC", "\xC3\xB3", "\xC5\x82", "\xC4\x87"}},
    {"e and a combining accent", "e\xCC\x81x", {"e\xCC\x81", "x"}},
    {"two combining accents", "a\xCC\x81\xCC\xA3", {"a\xCC\x81\xCC\xA3"}},
    {"lone combining accent", "\xCC\x81", {"\xCC\x81"}},
    {"accent after a control stands alone", "\t\xCC\x81", {"\t", "\xCC\x81"}},
    {"family emoji", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7!",
     {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", "!"}},
    {"flag", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"}},
    {"two flags pair from the left",
     "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
     {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"}},
    {"three regional indicators",
     "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9",
     {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", "\xF0\x9F\x87\xA9"}},
    {"skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"}},
    {"skin tone and zwj", "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x92\xBB",
     {"\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x92\xBB"}},
    {"keycap", "1\xEF\xB8\x8F\xE2\x83\xA3" "2", {"1\xEF\xB8\x8F\xE2\x83\xA3", "2"}},
    {"zwj after a letter joins no emoji", "a\xE2\x80\x8D\xF0\x9F\x98\x80",
     {"a\xE2\x80\x8D", "\xF0\x9F\x98\x80"}},
    {"two emoji without zwj", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
     {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}},
    {"hangul from jamo", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8\xE1\x84\x80",
     {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", "\xE1\x84\x80"}},
    {"hangul syllable and trailing jamo", "\xEA\xB0\x80\xE1\x86\xA8\xEA\xB0\x81",
     {"\xEA\xB0\x80\xE1\x86\xA8", "\xEA\xB0\x81"}},
    {"prepend holds the next character", "\xD8\x80" "1\xCC\x81x",
     {"\xD8\x80" "1\xCC\x81", "x"}},
    {"prepend does not hold a control", "\xD8\x80\t", {"\xD8\x80", "\t"}},
    {"spacing mark", "\xE0\xA4\x95\xE0\xA4\x83", {"\xE0\xA4\x95\xE0\xA4\x83"}},
    // Devanagari KSSA: two clusters in Unicode 15.0 (conjuncts join only from 15.1).
    {"virama does not join consonants", "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7",
     {"\xE0\xA4\x95\xE0\xA5\x8D", "\xE0\xA4\xB7"}},
    {"chinese", "\xE4\xB8\xAD\xE6\x96\x87", {"\xE4\xB8\xAD", "\xE6\x96\x87"}},
    {"bad byte", "a\xFF" "b", {"a", "\xFF", "b"}},
    {"bad byte takes a combining accent", "\xFF\xCC\x81", {"\xFF\xCC\x81"}},
    {"cut sequence is one character", "\xE2\x82" "a", {"\xE2\x82", "a"}},
};

TEST(GraphemeClusters, TypedSequences) {
    for (const ClusterCase& c : kClusterCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Clusters(c.text), c.clusters);
        EXPECT_EQ(CountGraphemeClusters(c.text), c.clusters.size());
        // Boundaries are byte offsets that start at 0 and add each cluster's length. For "a\r\nb"
        // the clusters of 1, 2 and 1 bytes give {0, 1, 3, 4}, so the end of the text is the last
        // boundary.
        std::vector<std::size_t> boundaries = {0};
        for (const std::string& cluster : c.clusters) {
            boundaries.push_back(boundaries.back() + cluster.size());
        }
        EXPECT_EQ(GraphemeClusterBoundaries(c.text), boundaries);
    }
}

// Empty text has no boundaries, not even 0, and asking for the next end at the end of a text gives
// that same offset back instead of moving past it.
TEST(GraphemeClusters, EmptyTextHasNoBoundaries) {
    EXPECT_TRUE(GraphemeClusterBoundaries("").empty());
    EXPECT_EQ(CountGraphemeClusters(""), 0u);
    EXPECT_EQ(NextGraphemeClusterEnd("", 0), 0u);
    EXPECT_EQ(NextGraphemeClusterEnd("ab", 2), 2u);
}

// A line of GraphemeBreakTest.txt: "÷ 0020 × 0308 ÷ # comment", ÷ a boundary, × none.
struct BreakTestLine {
    std::string text;
    std::vector<std::size_t> boundaries;
};

// Returns false for a field that is neither mark nor a whole hex code point that AppendUtf8
// accepts, and for a line with no code points. For example, "÷ 0020 × 0308 ÷" gives the bytes 20
// CC 88 and the boundaries {0, 3}.
bool ParseBreakTestLine(const std::string& line, BreakTestLine& out) {
    const std::string kBreak = "\xC3\xB7";   // ÷
    const std::string kNoBreak = "\xC3\x97";  // ×
    // The comment after '#' is cut off first; when there is no '#', find gives npos and substr
    // keeps the whole line.
    std::istringstream fields(line.substr(0, line.find('#')));
    // Clears anything left in out from an earlier line, because the text and boundaries are only
    // ever appended to.
    out = {};
    for (std::string field; fields >> field;) {
        if (field == kBreak) {
            // A ÷ records the text's current byte length, so the boundary falls just before the
            // next code point's bytes.
            out.boundaries.push_back(out.text.size());
        } else if (field != kNoBreak) {
            std::size_t used = 0;
            // used catches a field with trailing junk such as "0020x", which stoul would otherwise
            // read as 0x20.
            const unsigned long code_point = std::stoul(field, &used, 16);
            if (used != field.size() || !AppendUtf8(static_cast<char32_t>(code_point), out.text)) {
                return false;
            }
        }
    }
    return !out.text.empty();
}

TEST(GraphemeClusters, EveryLineOfUnicodesBreakTest) {
    const auto lines = ReadUnicodeDataLines("auxiliary/GraphemeBreakTest.txt");
    ASSERT_FALSE(lines.empty());
    // The rules are those of the table's version; a newer file tests newer rules.
    EXPECT_EQ(lines[0], "# GraphemeBreakTest-15.0.0.txt");
    std::size_t cases = 0;
    // Counting from 1 lets failure messages name the file's own line number.
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string& line = lines[number - 1];
        if (line.empty() || line[0] == '#') continue;
        BreakTestLine test;
        ASSERT_TRUE(ParseBreakTestLine(line, test)) << "line " << number << ": " << line;
        ++cases;
        EXPECT_EQ(GraphemeClusterBoundaries(test.text), test.boundaries)
            << "line " << number << ": " << line;
        // Each test line has a ÷ at both its start and its end, so n clusters have n + 1
        // boundaries.
        EXPECT_EQ(CountGraphemeClusters(test.text), test.boundaries.size() - 1)
            << "line " << number;
    }
    // Keeps a file holding only comments from passing without checking anything.
    EXPECT_GT(cases, 0u);
    std::cout << "GraphemeBreakTest.txt: " << cases << " lines checked\n";
}

}  // namespace
}  // namespace lumivex
