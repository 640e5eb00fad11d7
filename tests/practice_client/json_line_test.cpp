/*
 * Checks JsonObject, which writes fields as one JSON line. The harness's separate
 * ParseTranscriptLine must read every byte value back out of that line unchanged.
 */
#include "practice-client/json_line.h"

#include <gtest/gtest.h>

#include "support/transcript_record.h"

namespace lumivex::practice {
namespace {

TEST(PracticeJsonLine, WritesFieldsInOrderWithBytesAsByteEscapes) {
    EXPECT_EQ(
        JsonObject(
            {{"seq", std::int64_t{7}}, {"text", std::string("a\"b\\c\t\xE9")}, {"ignored", true}}),
        "{\"seq\":7,\"text\":\"a\\\"b\\\\c\\t\\u00E9\",\"ignored\":true}");
}

// The harness's reader, written apart from the writer, gets every byte back.
TEST(PracticeJsonLine, EveryByteComesBackThroughTheHarnessReader) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // Every byte from 0 to 255, including NUL and newline, goes into one text field.
    const std::string line =
        JsonObject({{"seq", std::int64_t{1}}, {"event", std::string("chat")}, {"text", all}});
    // No raw newline may appear, so each record stays on a single line.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto record = test_support::ParseTranscriptLine(line);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Field("text"), all);
    EXPECT_EQ(record->event, "chat");
    EXPECT_EQ(record->seq, 1);
}

}  // namespace
}  // namespace lumivex::practice
