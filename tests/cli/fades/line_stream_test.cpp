#include "fades/line_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace lumivex::cli {
namespace {

#ifdef _WIN32
int FileDescriptor(std::FILE* file) { return _fileno(file); }
void CloseDescriptor(int descriptor) { _close(descriptor); }
#else
int FileDescriptor(std::FILE* file) { return fileno(file); }
void CloseDescriptor(int descriptor) { close(descriptor); }
#endif

std::string RunThrough(const std::string& input, const LineTransform& transform, StreamEnd* end) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    *end = TransformLines(in, out, transform);
    std::rewind(out);
    std::string result;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
        result.append(buffer, got);
    }
    std::fclose(in);
    std::fclose(out);
    return result;
}

const LineTransform kBracket = [](std::string_view line, std::string& out) {
    out += "[";
    out += line;
    out += "]";
    return LineOutcome::kWritten;
};

TEST(TransformLines, EveryLineOnItsOwn) {
    struct Case {
        std::string input, output;
    };
    const Case cases[] = {{"", ""},
                          {"a\nb\n", "[a]\n[b]\n"},
                          {"a\r\nb", "[a]\n[b]\n"},  // CR LF and a last line without LF
                          {"\n\n", "[]\n[]\n"},
                          {"x\ry\n", "[x\ry]\n"}};  // only a CR right before LF goes
    for (const auto& c : cases) {
        StreamEnd end = StreamEnd::kRefused;
        EXPECT_EQ(RunThrough(c.input, kBracket, &end), c.output);
        EXPECT_EQ(end, StreamEnd::kDone);
    }
}

TEST(TransformLines, LinesLongerThanABlockAndManyLines) {
    const std::string long_line(3 * 1024 * 1024 + 17, 'z');
    std::string input = "a\n" + long_line + "\nb\n";
    for (int i = 0; i < 100000; ++i) input += "line\n";
    StreamEnd end = StreamEnd::kRefused;
    const std::string out = RunThrough(input, kBracket, &end);
    EXPECT_EQ(end, StreamEnd::kDone);
    EXPECT_EQ(out.substr(0, 4), "[a]\n");
    EXPECT_EQ(out.substr(4, long_line.size() + 2), "[" + long_line + "]");
    EXPECT_EQ(out.size(), input.size() + 2 * (3 + 100000));
}

TEST(TransformLines, StopsWhereTheTransformRefuses) {
    StreamEnd end = StreamEnd::kDone;
    const std::string out = RunThrough("good\nbad\nnever\n",
                                       [](std::string_view line, std::string& o) {
                                           if (line == "bad") return LineOutcome::kRefused;
                                           o += line;
                                           return LineOutcome::kWritten;
                                       },
                                       &end);
    EXPECT_EQ(end, StreamEnd::kRefused);
    EXPECT_EQ(out, "good\n");
}

TEST(TransformLines, ADroppedLineLeavesNoLineFeed) {
    StreamEnd end = StreamEnd::kRefused;
    const std::string out = RunThrough("a\nskip\nb\nskip",
                                       [](std::string_view line, std::string& o) {
                                           if (line == "skip") return LineOutcome::kDropped;
                                           o += line;
                                           return LineOutcome::kWritten;
                                       },
                                       &end);
    EXPECT_EQ(end, StreamEnd::kDone);
    EXPECT_EQ(out, "a\nb\n");
}

// A read that fails part way is told apart from the end of the input: the half line
// read last is not taken for the last line.
TEST(TransformLines, AReadErrorIsNotAnEnd) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    std::fputs("a line\nhalf a li", in);
    std::rewind(in);
    // The stream's file closed under it: its next read fails.
    CloseDescriptor(FileDescriptor(in));
    std::vector<std::string> lines;
    const LineTransform collect = [&](std::string_view line, std::string&) {
        lines.emplace_back(line);
        return LineOutcome::kWritten;
    };
    EXPECT_EQ(TransformLines(in, out, collect), StreamEnd::kReadFailed);
    EXPECT_TRUE(lines.empty());
    std::fclose(in);  // fails (its file is closed already), which is all right here
    std::fclose(out);
}

}  // namespace
}  // namespace lumivex::cli
