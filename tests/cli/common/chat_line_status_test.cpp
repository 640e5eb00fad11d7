#include "common/chat_line_status.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

// What a command that types a line tells its caller, for each fate of the line.
TEST(StatusOfChatLine, EachOutcomeHasItsStatusAndSaysWhatIsKnown) {
    const struct {
        ChatLineOutcome outcome;
        ExitStatus status;
        const char* says;  // a part of the message
    } cases[] = {
        {ChatLineOutcome::kSent, kDone, ""},
        {ChatLineOutcome::kNoRoom, kNotThere, "no chat room is open"},
        {ChatLineOutcome::kNotTaken, kFailed, "did not answer"},
        {ChatLineOutcome::kNotTaken, kFailed, "it was not said"},
        {ChatLineOutcome::kUnknown, kUnknown, "did not answer within 2.5 s"},
        {ChatLineOutcome::kUnknown, kUnknown, "may still appear in the room"},
    };
    for (const auto& c : cases) {
        const ChatLineStatus status = StatusOfChatLine(c.outcome, 2.5);
        EXPECT_EQ(status.status, c.status) << c.says;
        EXPECT_NE(status.message.find(c.says), std::string::npos) << status.message;
        EXPECT_EQ(status.message.empty(), c.status == kDone) << c.says;
    }
}

}  // namespace
}  // namespace lumivex::cli
