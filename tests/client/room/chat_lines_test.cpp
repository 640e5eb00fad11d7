#include "client/room/chat_lines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class ChatLines : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        client().SignOn("Me");
        client().OpenRoom("Town Square", {"Me"});
    }

    // A wait that takes no time and notes each call with the chat lines sent by then.
    SecondsWait NotingWait() {
        return
            [this](int seconds) { waits.emplace_back(seconds, client().Records("chat").size()); };
    }

    std::vector<std::string> ChatTexts() const {
        std::vector<std::string> texts;
        for (const auto& record : client().Records("chat"))
            texts.push_back(record.Field("text"));
        return texts;
    }

    std::vector<std::pair<int, std::size_t>> waits;  // seconds, chat lines sent before
};

TEST_F(ChatLines, NineLinesEachFollowedByASecondAndABreathAfterEveryFourth) {
    std::string text;
    std::vector<std::string> lines;
    std::vector<std::pair<int, std::size_t>> expected;
    for (std::size_t n = 1; n <= 9; ++n) {
        lines.push_back("line " + std::to_string(n) + " \xE9t\xE9");  // 10 characters
        text += (n == 1 ? "" : "\r\n") + lines.back();
        expected.emplace_back(1, n);
        if (n % 4 == 0)
            expected.emplace_back(0, n);
    }
    const ChatLinesResult result = SendChatLines(text, NotingWait());
    EXPECT_EQ(result.outcome, ChatLineOutcome::kSent);
    EXPECT_EQ(result.said, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(result.stopped_at, 0);
    EXPECT_EQ(ChatTexts(), lines);
    EXPECT_EQ(waits, expected);
    // Each line's Enter is sent: the client has taken the line before the wait starts.
    EXPECT_EQ(client().Arrivals({"chat"}), std::vector<std::string>(9, "chat sent"));
}

TEST_F(ChatLines, ShortLinesSkippedLongLinesCut) {
    const std::string long_line(100, 'x');
    const ChatLinesResult result =
        SendChatLines("hi\r\n" + long_line + "\r\nabc\r\nabcd", NotingWait());
    EXPECT_EQ(result.outcome, ChatLineOutcome::kSent);
    EXPECT_EQ(result.said, (std::vector<int>{2, 4}));
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{std::string(92, 'x'), "abcd"}));
    const std::vector<std::pair<int, std::size_t>> expected = {{1, 1}, {1, 2}, {0, 2}};
    EXPECT_EQ(waits, expected);

    waits.clear();
    EXPECT_EQ(SendChatLines("hi", NotingWait()).outcome, ChatLineOutcome::kSent);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(ChatTexts().size(), 2u);
}

// A run that stops part way says which lines were said and which line was the first not
// known to be said, so that a retry need not repeat any.
TEST_F(ChatLines, ARunThatStopsPartWaySaysWhereItStopped) {
    const auto old_bound = SendBound();
    SetSendBound(std::chrono::milliseconds(500));
    struct Case {
        const char* name;
        std::function<void()> after_second_line;  // in the wait after the second line said
        WaitLimit limit;
        ChatLineOutcome outcome;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"the room closes", [this] { client().CloseWindow("Town Square"); }, {},
         ChatLineOutcome::kNoRoom, {"first line", "second line"}},
        // Line 5 (the third sent) is taken and not answered within the limit: it may come.
        {"an Enter not answered",
         [this] { ASSERT_TRUE(client().SlowPress("enter", std::chrono::milliseconds(3000))); },
         WaitLimit{std::chrono::milliseconds(300)}, ChatLineOutcome::kUnknown,
         {"first line", "second line", "third line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client().Reset();
        client().SignOn("Me");
        ASSERT_NE(client().OpenRoom("Town Square", {"Me"}), nullptr);
        waits.clear();
        SecondsWait wait = [&](int seconds) {
            waits.emplace_back(seconds, client().Records("chat").size());
            if (waits.size() == 2) c.after_second_line();
        };
        const ChatLinesResult result = SendChatLines(
            "first line\r\nhi\r\nsecond line\r\n\r\nthird line\r\nfourth", wait, c.limit);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.said, (std::vector<int>{1, 3}));
        EXPECT_EQ(result.stopped_at, 5);
        // Settled: a line still in the client's hands is written down once it acts.
        ASSERT_TRUE(client().WaitForRecord(
            [&](const auto& record) {
                return record.event == "chat" && record.Field("text") == c.said.back();
            },
            std::chrono::seconds(30)));
        EXPECT_EQ(ChatTexts(), c.said);
        // A second after each line said and the breath after the fourth line; none after
        // the line that stopped the run.
        EXPECT_EQ(waits, (std::vector<std::pair<int, std::size_t>>{{1, 1}, {1, 2}, {0, 2}}));
    }
    SetSendBound(old_bound);
}

// Every other Enter handled past the send bound: each line is said once, in order.
TEST_F(ChatLines, ABusyClientSaysEachLineOnce) {
    const auto old_bound = SendBound();
    SetSendBound(std::chrono::milliseconds(500));
    ASSERT_TRUE(client().SlowPress("enter", std::chrono::milliseconds(1500), 2));
    EXPECT_EQ(SendChatLines("first line\r\nsecond line\r\nthird line", NotingWait()).outcome,
              ChatLineOutcome::kSent);
    SetSendBound(old_bound);
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"first line", "second line", "third line"}));
}

TEST_F(ChatLines, NoRoomNoLinesNoWaits) {
    client().CloseWindow("Town Square");
    EXPECT_EQ(SendChatLines("a line of text", NotingWait()).outcome, ChatLineOutcome::kNoRoom);
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(client().Records("chat").empty());
}

}  // namespace
}  // namespace lumivex
