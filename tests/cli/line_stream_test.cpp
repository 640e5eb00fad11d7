/*
 * Tests TransformLines by writing input to one temporary file, running it into a second, and
 * reading the whole result back as a string. The cases pin down the line rules: LF and CR LF both
 * end a line, a last line without LF still counts, a lone CR stays in the line, and each output
 * line ends in LF. They also cover lines far longer than a read block, and a transform that
 * refuses, which ends the run with false.
 */
#include "line_stream.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace lumivex::cli {
namespace {

// Both files are rewound: the input after writing so TransformLines reads from its start, the
// output after transforming so the loop reads back what was written. The result goes out through
// ok, so callers seed it with the opposite of the value they expect.
std::string RunThrough(const std::string& input, const LineTransform& transform, bool* ok) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    *ok = TransformLines(in, out, transform);
    std::rewind(out);
    std::string result;
    char buffer[4096];
    // Reads 4096 bytes at a time until fread returns 0, so outputs of any size are gathered whole.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
        result.append(buffer, got);
    }
    std::fclose(in);
    std::fclose(out);
    return result;
}

// Never refuses, and the brackets make empty lines and kept CRs visible in the expected text.
const LineTransform kBracket = [](std::string_view line, std::string& out) {
    out += "[";
    out += line;
    out += "]";
    return true;
};

TEST(TransformLines, EveryLineOnItsOwn) {
    struct Case {
        std::string input, output;
    };
    // Empty input gives no lines at all, not one empty line, while two bare LFs give two empty
    // lines.
    const Case cases[] = {{"", ""},
                          {"a\nb\n", "[a]\n[b]\n"},
                          {"a\r\nb", "[a]\n[b]\n"},  // CR LF and a last line without LF
                          {"\n\n", "[]\n[]\n"},
                          {"x\ry\n", "[x\ry]\n"}};  // only a CR right before LF goes
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(RunThrough(c.input, kBracket, &ok), c.output);
        EXPECT_TRUE(ok);
    }
}

TEST(TransformLines, LinesLongerThanABlockAndManyLines) {
    // Its length is odd, so it spans many reads and never ends on a power-of-two block boundary.
    const std::string long_line(3 * 1024 * 1024 + 17, 'z');
    std::string input = "a\n" + long_line + "\nb\n";
    for (int i = 0; i < 100000; ++i) input += "line\n";
    bool ok = false;
    const std::string out = RunThrough(input, kBracket, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(out.substr(0, 4), "[a]\n");
    EXPECT_EQ(out.substr(4, long_line.size() + 2), "[" + long_line + "]");
    // There are 3 + 100000 lines, every one already ending in LF, so each grows only by its two
    // brackets.
    EXPECT_EQ(out.size(), input.size() + 2 * (3 + 100000));
}

TEST(TransformLines, StopsWhereTheTransformRefuses) {
    // Seeded true so that a false from TransformLines is actually observed.
    bool ok = true;
    const std::string out = RunThrough("good\nbad\nnever\n",
                                       [](std::string_view line, std::string& o) {
                                           if (line == "bad") return false;
                                           o += line;
                                           return true;
                                       },
                                       &ok);
    EXPECT_FALSE(ok);
    // "good" is written with its LF before "bad" is refused, and nothing of "bad" or "never"
    // reaches the output.
    EXPECT_EQ(out, "good\n");
}

}  // namespace
}  // namespace lumivex::cli
