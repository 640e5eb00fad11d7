/*
 * Tests the transcript parser. Complete lines holding a flat JSON object become records, with seq
 * and event taken out and the other fields kept as text. Malformed lines are reported, and a last
 * line with no newline is neither parsed nor reported.
 */
#include "support/transcript_record.h"

#include <gtest/gtest.h>

namespace lumivex::test_support {
namespace {

TEST(HarnessTranscript, ReadsCompleteLinesAndReportsBadOnes) {
    const std::string text =
        "{\"seq\":1,\"event\":\"chat\",\"text\":\"\\u0098x\",\"ignored\":false}\r\n"
        "not json\n"
        "{\"seq\":2,\"event\":\"ignore\",\"text\":\"\\u0100\"}\n"  // beyond one byte
        "{\"seq\":3,\"event\":\"reset\"}\n"
        "{\"seq\":4,\"event\":\"cha";  // still being written
    std::vector<std::string> bad;
    const auto records = ParseTranscript(text, &bad);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Field("text"), "\x98x");
    EXPECT_EQ(records[0].Field("ignored"), "false");
    EXPECT_FALSE(records[0].Has("missing"));
    EXPECT_EQ(records[1].seq, 3);
    EXPECT_EQ(records[1].event, "reset");
    EXPECT_EQ(bad.size(), 2u);
}

TEST(HarnessTranscript, RefusesWhatIsNotAFlatObject) {
    // Each line fails in turn: empty, unclosed, missing value, trailing text, array value, unknown
    // escape, and a seq that is not a number.
    for (const char* line : {"", "{", "{\"a\":}", "{\"a\":\"x\"} trailing", "{\"a\":[1]}",
                             "{\"a\":\"\\q\"}", "{\"seq\":\"x\"}"}) {
        EXPECT_FALSE(ParseTranscriptLine(line).has_value()) << line;
    }
    // An empty object is accepted.
    EXPECT_TRUE(ParseTranscriptLine("{}").has_value());
}

}  // namespace
}  // namespace lumivex::test_support
