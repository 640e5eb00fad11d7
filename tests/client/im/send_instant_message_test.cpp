#include "client/im/send_instant_message.h"

#include <gtest/gtest.h>

#include <chrono>

#include "client/shared/pumping_wait.h"
#include "client/shared/shared_steps.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::kAtOnce;
using test_support::kGiveUpMargin;
using test_support::kLongLimit;
using test_support::kShortLimit;
using test_support::PracticeClientTest;
using test_support::Stopwatch;
using test_support::TranscriptRecord;

class SendInstantMessageTest : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        client().SignOn("Practice Pal");
    }
    static bool NoWindowLeft() {
        return PumpUntil(
                   [] {
                       return FindDocumentWindowByCaption(kSendInstantMessageCaption) == nullptr &&
                              FindTopLevelWindowByCaption("#32770", "America Online") == nullptr;
                   },
                   WaitLimit{10000ms}) == Completion::kCompleted;
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& record : client().Records("instant_message"))
            sent.push_back(record.Field("to") + ":" + record.Field("text"));
        return sent;
    }
};

// A client busy with the send icon past the send bound: the message goes once, and the
// wait for the window to close carries on to its end.
TEST_F(SendInstantMessageTest, ABusyClientSendsTheMessageOnce) {
    const auto old_bound = SendBound();
    SetSendBound(500ms);
    ASSERT_TRUE(client().SlowPress("send-icon", 2000ms));
    EXPECT_EQ(SendInstantMessage("Bob", "slow hello", WaitLimit{30000ms}), Completion::kCompleted);
    SetSendBound(old_bound);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Bob:slow hello"});
    EXPECT_TRUE(NoWindowLeft());
}

TEST_F(SendInstantMessageTest, TypesTheMessageAndPressesSend) {
    EXPECT_EQ(SendInstantMessage("Some Member", "hi \xE9<b>x</b>"), Completion::kCompleted);
    EXPECT_EQ(SendInstantMessage("bob", ""), Completion::kCompleted);  // empty: still sent
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Some Member:hi \xE9<b>x</b>", "bob:"}));
    EXPECT_TRUE(NoWindowLeft());
    EXPECT_TRUE(client().Records("message_box").empty());
    const auto links = client().Records("keyword");
    ASSERT_EQ(links.size(), 2u);
    // The space went in before the Enter (both sent), wherever the field's caret was.
    const std::string link = links[0].Field("text");
    EXPECT_TRUE(link == " aol://9293:Some Member" || link == "aol://9293:Some Member ") << link;
    // The link's Enter and the send icon are sent; the client closed the window itself.
    EXPECT_EQ(client().Arrivals({"keyword", "instant_message", "closed"}),
              (std::vector<std::string>{"keyword sent", "instant_message sent", "keyword sent",
                                        "instant_message sent"}));
}

TEST_F(SendInstantMessageTest, TheClientsMessageBoxIsAnsweredAndTheWindowClosed) {
    ASSERT_EQ(client().Command({"im-unreachable", "Gone Member"}), std::optional<std::intptr_t>(1));
    EXPECT_EQ(SendInstantMessage("Gone Member", "hello"), Completion::kCompleted);
    EXPECT_TRUE(NoWindowLeft());
    const auto answered = client().Records("message_box_answered");
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].Field("text"), "Gone Member is not currently signed on.");
    EXPECT_EQ(answered[0].Field("button"), "OK");
    // The box's Space and the window's close are posted.
    EXPECT_EQ(client().Arrivals({"keyword", "instant_message", "message_box_answered", "closed"}),
              (std::vector<std::string>{"keyword sent", "instant_message sent",
                                        "message_box_answered posted", "closed posted"}));
}

TEST_F(SendInstantMessageTest, AWindowRecaptionedAfterTheSendIsDoneWith) {
    // The client keeps the window for the conversation under another caption: the
    // message went, and the window is no instant-message window to wait for or close.
    ASSERT_EQ(client().Command({"im-recaption", "1"}), std::optional<std::intptr_t>(1));
    EXPECT_EQ(SendInstantMessage("Bob", "hi", WaitLimit{5000ms}), Completion::kCompleted);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Bob:hi"}));
    EXPECT_TRUE(client().Records("closed").empty());
    EXPECT_NE(FindDocumentWindowByCaption("Instant Message To: Bob"), nullptr);
    EXPECT_EQ(FindDocumentWindowByCaption(kSendInstantMessageCaption), nullptr);
}

TEST_F(SendInstantMessageTest, BoxOpeningAsTheWindowGoesIsStillAnswered) {
    // A switch of instant messages: the client closes the window and shows its box at once.
    EXPECT_EQ(SendInstantMessage("$IM_OFF, abc", "=)"), Completion::kCompleted);
    EXPECT_TRUE(NoWindowLeft());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"$IM_OFF, abc:=)"}));
    EXPECT_EQ(client().Records("message_box_answered").size(), 1u);
}

TEST_F(SendInstantMessageTest, AnotherWindowOfTheSameCaptionDoesNotHoldItUp) {
    // One left open before (last in child order); the client puts the new one first, and
    // it is the one filled, pressed and waited for.
    const WindowHandle old = client().OpenWindow("Send Instant Message", {});
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(SendInstantMessage("Bob", "hi", WaitLimit{10000ms}), Completion::kCompleted);
    EXPECT_EQ(Sent().back(), "Bob:hi");
    EXPECT_EQ(FindDocumentWindowByCaption(kSendInstantMessageCaption), old);
}

TEST_F(SendInstantMessageTest, WindowThatNeverOpensTimesOut) {
    ASSERT_TRUE(client().NeverOpen("im-window"));
    const Stopwatch stopwatch;
    EXPECT_EQ(SendInstantMessage("Bob", "hi", kShortLimit), Completion::kTimedOut);
    EXPECT_GE(stopwatch.Elapsed(), 295ms);  // the limit, less what rounding to milliseconds takes
    EXPECT_LT(stopwatch.Elapsed(), kShortLimit.duration + kGiveUpMargin);
    EXPECT_TRUE(client().Records("instant_message").empty());
    EXPECT_EQ(client().Records("keyword").size(), 1u);
}

TEST(SendInstantMessageWithoutClient, EndsAtOnce) {
    const Stopwatch stopwatch;
    EXPECT_EQ(SendInstantMessage("Bob", "hi", kLongLimit), Completion::kTimedOut);
    EXPECT_LT(stopwatch.Elapsed(), kAtOnce);
}

}  // namespace
}  // namespace lumivex
