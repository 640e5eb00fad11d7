#include "client/im/send_instant_message.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "chatlink/captions.h"
#include "chatlink/client_tree.h"
#include "client/menus/keyword_links.h"
#include "client/menus/keywords.h"
#include "client/shared/client_classes.h"
#include "client/shared/opened_windows.h"
#include "util/window_text.h"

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
    // A "Send Instant Message" window the user opened to `to` and typed `draft` into.
    static void OpenUsersWindow(const std::string& to, const std::string& draft) {
        const auto before = OpenedWindowWatch::OfDocuments(
            [](WindowHandle w) { return ReadWindowCaption(w) == kSendInstantMessageCaption; });
        ASSERT_EQ(GoToKeyword(InstantMessageLink(to)), ActOutcome::kDone);
        const Waited<WindowHandle> window = WaitForOpenedWindow(before, WaitLimit{10000ms});
        ASSERT_FALSE(window.timed_out());
        ASSERT_TRUE(SendSetText(FirstChild(window.value, kRichTextClass), draft));
    }
    // Every "Send Instant Message" window open, as "recipient: text" in child order.
    static std::vector<std::string> UsersWindows() {
        std::vector<std::string> windows;
        for (WindowHandle w = FirstDocumentWindow(); w != nullptr; w = NextDocumentWindow(w)) {
            if (ReadWindowCaption(w) != kSendInstantMessageCaption)
                continue;
            windows.push_back(ReadControlText(FirstChild(w, kEditClass)) + ": " +
                              ReadControlText(FirstChild(w, kRichTextClass)));
        }
        return windows;
    }
    // Once the client has settled: a second press would show.
    std::vector<std::string> Sent() {
        EXPECT_TRUE(client().Settle());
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
    EXPECT_EQ(SendInstantMessage("Bob", "slow hello", WaitLimit{30000ms}), ActOutcome::kDone);
    SetSendBound(old_bound);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Bob:slow hello"});
    EXPECT_TRUE(NoWindowLeft());
}

TEST_F(SendInstantMessageTest, TypesTheMessageAndPressesSend) {
    EXPECT_EQ(SendInstantMessage("Some Member", "hi \xE9<b>x</b>"), ActOutcome::kDone);
    EXPECT_EQ(SendInstantMessage("bob", ""), ActOutcome::kDone);  // empty: still sent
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
    EXPECT_EQ(SendInstantMessage("Gone Member", "hello"), ActOutcome::kNotDone);
    EXPECT_TRUE(NoWindowLeft());
    ASSERT_TRUE(client().Settle());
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
    EXPECT_EQ(SendInstantMessage("Bob", "hi", WaitLimit{5000ms}), ActOutcome::kDone);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Bob:hi"}));
    EXPECT_TRUE(client().Records("closed").empty());
    EXPECT_NE(FindDocumentWindowByCaption("Instant Message To: Bob"), nullptr);
    EXPECT_EQ(FindDocumentWindowByCaption(kSendInstantMessageCaption), nullptr);
}

TEST_F(SendInstantMessageTest, BoxOpeningAsTheWindowGoesIsStillAnswered) {
    // A switch of instant messages: the client closes the window and shows its box at once.
    EXPECT_EQ(SendInstantMessage("$IM_OFF, abc", "=)"), ActOutcome::kDone);
    EXPECT_TRUE(NoWindowLeft());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"$IM_OFF, abc:=)"}));
    EXPECT_EQ(client().Records("message_box_answered").size(), 1u);
}

// The user's windows while a message goes: a conversation started with someone else, a
// half-written message to the same member, a message box of their own, and a client that
// is slow in several ways. The client keeps each window after the send (re-captioned),
// so that a second press would show as a second message. Exactly one message goes, to
// the member asked for, and the user's windows are as they were.
TEST_F(SendInstantMessageTest, OnAUsersDesktopOnlyTheWindowItOpenedIsFilledAndPressedOnce) {
    const auto old_bound = SendBound();
    const struct {
        std::string title;
        std::function<void()> arrange;  // signed on, sent windows re-captioned
        std::chrono::milliseconds limit;
        ActOutcome outcome;
        bool late;  // the message is written after the operation has given up
    } cases[] = {
        {"a window to Ann with a draft, ours opening late",
         [] {
             OpenUsersWindow("Ann", "draft for ann");
             ASSERT_TRUE(client().DelayOpen("im-window", 800ms));
         },
         10000ms, ActOutcome::kDone, false},
        {"a half-written message to Bob of the user's own, ours opening late",
         [] {
             OpenUsersWindow("Bob", "the user's own words");
             ASSERT_TRUE(client().DelayOpen("im-window", 800ms));
         },
         10000ms, ActOutcome::kDone, false},
        {"a message box of the user's own",
         [] { ASSERT_NE(client().Command({"message-box", "Yours to read."}).value_or(0), 0); },
         10000ms, ActOutcome::kDone, false},
        {"a client busy with the send past the send bound",
         [] {
             SetSendBound(500ms);
             ASSERT_TRUE(client().SlowPress("send-icon", 2500ms));
         },
         30000ms, ActOutcome::kDone, false},
        {"a client busy with the send past the limit",
         [] {
             SetSendBound(500ms);
             ASSERT_TRUE(client().SlowPress("send-icon", 4000ms));
         },
         1500ms, ActOutcome::kUnknown, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(client().Reset());
        client().SignOn("Practice Pal");
        ASSERT_EQ(client().Command({"im-recaption", "1"}), std::optional<std::intptr_t>(1));
        c.arrange();
        const auto users_windows = UsersWindows();
        const std::size_t users_boxes = client().Records("message_box").size();
        EXPECT_EQ(SendInstantMessage("Bob", "for bob only", WaitLimit{c.limit}), c.outcome);
        SetSendBound(old_bound);
        if (c.late) {
            EXPECT_TRUE(client().WaitForRecord(
                [](const TranscriptRecord& r) { return r.event == "instant_message"; }, 10000ms));
        }
        ASSERT_TRUE(client().Settle());
        EXPECT_EQ(Sent(), std::vector<std::string>{"Bob:for bob only"});
        EXPECT_EQ(UsersWindows(), users_windows);
        EXPECT_EQ(client().Records("message_box").size(), users_boxes);
        EXPECT_TRUE(client().Records("message_box_answered").empty());
    }
}

TEST_F(SendInstantMessageTest, WindowThatNeverOpensTimesOut) {
    ASSERT_TRUE(client().NeverOpen("im-window"));
    const Stopwatch stopwatch;
    EXPECT_EQ(SendInstantMessage("Bob", "hi", kShortLimit), ActOutcome::kNoAnswer);
    EXPECT_GE(stopwatch.Elapsed(), 295ms);  // the limit, less what rounding to milliseconds takes
    EXPECT_LT(stopwatch.Elapsed(), kShortLimit.duration + kGiveUpMargin);
    ASSERT_TRUE(client().Settle());
    EXPECT_TRUE(client().Records("instant_message").empty());
    EXPECT_EQ(client().Records("keyword").size(), 1u);
}

TEST(SendInstantMessageWithoutClient, EndsAtOnce) {
    const Stopwatch stopwatch;
    EXPECT_EQ(SendInstantMessage("Bob", "hi", kLongLimit), ActOutcome::kNotThere);
    EXPECT_LT(stopwatch.Elapsed(), kAtOnce);
}

}  // namespace
}  // namespace lumivex
