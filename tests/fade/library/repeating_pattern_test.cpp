#include "fade/library/repeating_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivex {
namespace {

struct Position {
    std::string before, after;
};

// The pattern written position by position, as the fades' rule reads.
std::string Reference(const std::vector<Position>& positions, const std::string& text) {
    std::string out;
    for (std::size_t group = 0; group < text.size(); group += positions.size()) {
        for (std::size_t j = 0; j < positions.size(); ++j) {
            out += positions[j].before;
            if (group + j < text.size()) out += text[group + j];
            out += positions[j].after;
        }
    }
    return out;
}

TEST(RepeatingPattern, WritesEveryGroupWholeAndTheLastOneWithEmptyPositions) {
    const std::vector<std::vector<Position>> patterns = {
        {{"<a>", ""}},
        {{"<sup>", "</sup>"}, {"", ""}, {"<sub>", "</sub>"}, {"", ""}},
        {{"[", "]"}, {"", "."}, {"(", ""}},
    };
    for (const auto& positions : patterns) {
        RepeatingPattern pattern;
        for (const Position& p : positions) pattern.AddPosition(p.before, p.after);
        EXPECT_EQ(pattern.positions(), positions.size());
        std::string text;
        for (std::size_t length = 0; length <= 40; ++length) {
            std::string out = "kept:";
            pattern.AppendTo(out, text);
            ASSERT_EQ(out, "kept:" + Reference(positions, text))
                << positions.size() << " positions, " << length << " characters";
            text += static_cast<char>(length % 3 == 0 ? '?' : '\xE9');  // the placeholder too
        }
    }
}

TEST(RepeatingPattern, WithoutPositionsWritesNothing) {
    RepeatingPattern pattern;
    std::string out;
    pattern.AppendTo(out, "abc");
    EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace lumivex
