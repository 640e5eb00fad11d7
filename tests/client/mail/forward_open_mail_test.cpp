#include "client/mail/forward_open_mail.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/mail/mail_composer.h"
#include "client/mailbox/mail_scenario.h"
#include "client/shared/pumping_wait.h"
#include "client/mail/error_window.h"
#include "platform/message_pump.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class ForwardingMail : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        client().SignOn("Me");
    }
    SecondsWait NotingWait() {
        return [this](int seconds) {
            waits.push_back(seconds);
            RestInMessageQueue(0.005);
        };
    }
    std::vector<int> waits;
    std::int64_t last_seq_ = 0;
};

TEST_F(ForwardingMail, SentWithTheSubjectAsProposedOrWithoutItsPrefix) {
    const struct {
        bool drop_prefix;
        std::string subject;
    } cases[] = {{false, "Fwd: Lunch plans"}, {true, "Lunch plans"}};
    for (const auto& c : cases) {
        const WindowHandle mail =
            test_support::OpenReceivedMail(client(), "Bob", "Lunch plans", "Noon?");
        const auto forwarded = ForwardOpenMail("Ann, Cy", "FYI \xE9", c.drop_prefix, NotingWait());
        EXPECT_EQ(forwarded.value, ForwardEnd::kSent);
        EXPECT_FALSE(forwarded.timed_out());
        // The open mail window was asked to close (posted: it goes a moment later).
        const auto closed = client().WaitForRecord(
            [&](const auto& record) { return record.event == "closed" && record.seq > last_seq_; });
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->Field("caption"), "Lunch plans");
        last_seq_ = closed->seq;
        EXPECT_EQ(PumpUntil([&] { return !WindowExists(mail); }), Completion::kCompleted);
    }
    const auto records = client().Records("mail_forwarded");
    ASSERT_EQ(records.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(records[i].Field("original"), "Lunch plans");
        EXPECT_EQ(records[i].Field("to"), "Ann, Cy");
        EXPECT_EQ(records[i].Field("subject"), cases[i].subject);
        EXPECT_EQ(records[i].Field("text"), "FYI \xE9");
    }
    // One press each; the next pass found the composer gone.
    EXPECT_EQ(waits, (std::vector<int>{1, 1, 1, 1}));
    // The forward and send icons are pressed with sent clicks, the open mail is closed
    // with a posted close.
    const std::vector<std::string> once = {"forward_icon sent", "mail_forwarded sent",
                                           "closed posted"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(client().Arrivals({"forward_icon", "mail_forwarded", "closed"}), twice);
}

TEST_F(ForwardingMail, ALimitRunningOutRightAfterTheSendingPressStillEndsAsSent) {
    // The press sends the mail; the limit runs out in the wait that follows it. The
    // composer is gone all the same: the mail went, and the open mail is closed.
    const WindowHandle mail = test_support::OpenReceivedMail(client(), "Bob", "Hi", "Hello");
    const SecondsWait long_wait = [this](int seconds) {
        waits.push_back(seconds);
        PumpUntil([] { return false; }, WaitLimit{std::chrono::milliseconds(3000)});
    };
    const auto forwarded = ForwardOpenMail("Ann", "text", false, long_wait,
                                           WaitLimit{std::chrono::milliseconds(2000)});
    EXPECT_EQ(forwarded.value, ForwardEnd::kSent);
    EXPECT_FALSE(forwarded.timed_out());
    EXPECT_EQ(waits, std::vector<int>{1});
    EXPECT_EQ(client().Records("mail_forwarded").size(), 1u);
    EXPECT_EQ(PumpUntil([&] { return !WindowExists(mail); }, WaitLimit{std::chrono::seconds(5)}),
              Completion::kCompleted);
}

TEST_F(ForwardingMail, AnErrorWindowEndsTheSendLoopAndLeavesEverythingOpen) {
    const WindowHandle mail = test_support::OpenReceivedMail(client(), "Bob", "Hi", "Hello");
    test_support::MailCommand(client(), {"mail-send-answer", "error"});
    const auto forwarded = ForwardOpenMail("Nobody", "text", false, NotingWait());
    EXPECT_EQ(forwarded.value, ForwardEnd::kErrorWindow);
    // The first press brought the error; the pass that found it pressed once more.
    EXPECT_EQ(client().Records("mail_send_refused").size(), 2u);
    EXPECT_EQ(waits, (std::vector<int>{1, 1}));
    EXPECT_EQ(ReadErrorEntry(1), "Nobody");
    EXPECT_NE(LocateMailSendNow(), nullptr);
    EXPECT_TRUE(WindowExists(mail));
    EXPECT_TRUE(client().Records("closed").empty());
    EXPECT_EQ(client().Arrivals({"forward_icon", "mail_send_refused"}),
              (std::vector<std::string>{"forward_icon sent", "mail_send_refused sent",
                                        "mail_send_refused sent"}));
}

TEST_F(ForwardingMail, BoundedWhenTheComposerNeverGoesOrNeverOpens) {
    const WindowHandle mail = test_support::OpenReceivedMail(client(), "Bob", "Hi", "Hello");
    test_support::MailCommand(client(), {"mail-send-answer", "ignore"});
    auto forwarded =
        ForwardOpenMail("Ann", "text", false, NotingWait(), test_support::kLaterWaitLimit);
    EXPECT_TRUE(forwarded.timed_out());
    EXPECT_EQ(forwarded.value, ForwardEnd::kUnfinished);
    EXPECT_GE(client().Records("mail_send_refused").size(), 2u);  // sent: all taken
    EXPECT_TRUE(WindowExists(mail));
    client().CloseWindow("Fwd: Hi");

    client().NeverOpen("forward-mail");
    waits.clear();
    forwarded = ForwardOpenMail("Ann", "text", false, NotingWait(), test_support::kShortLimit);
    EXPECT_TRUE(forwarded.timed_out());
    EXPECT_EQ(forwarded.value, ForwardEnd::kUnfinished);
    EXPECT_TRUE(waits.empty());
}

// A client busy with the press of send past the send bound: the mail is forwarded once,
// the press never repeated while the client may still be sending; a press still
// unanswered at the limit is "may still go", not unfinished.
TEST_F(ForwardingMail, ABusyClientForwardsOnceAndIsNeverPressedTwice) {
    const auto old_bound = SendBound();
    SetSendBound(std::chrono::milliseconds(500));
    ASSERT_TRUE(client().SlowPress("send-icon", std::chrono::milliseconds(2500)));
    test_support::OpenReceivedMail(client(), "Bob", "Busy", "Hello");
    auto forwarded = ForwardOpenMail("Ann", "once", false, NotingWait(), WaitLimit{std::chrono::seconds(30)});
    EXPECT_EQ(forwarded.value, ForwardEnd::kSent);
    EXPECT_EQ(client().Records("mail_forwarded").size(), 1u);  // one press reached the client
    // The forwarded mail was asked to close (posted): gone before the next one opens, or
    // the next forward would find it first.
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "closed" && r.Field("caption") == "Busy"; },
        std::chrono::seconds(30)));

    // The limit leaves a busy machine time to reach the press; the client holds the press
    // far longer than the limit.
    test_support::OpenReceivedMail(client(), "Bob", "Busier", "Hello");
    ASSERT_TRUE(client().SlowPress("send-icon", std::chrono::milliseconds(20000)));
    forwarded = ForwardOpenMail("Ann", "maybe", false, NotingWait(), WaitLimit{std::chrono::seconds(6)});
    SetSendBound(old_bound);
    EXPECT_EQ(forwarded.value, ForwardEnd::kMaybeSent);
    EXPECT_TRUE(forwarded.timed_out());
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "mail_forwarded" && r.Field("text") == "maybe"; },
        std::chrono::seconds(60)));
    EXPECT_EQ(client().Records("mail_forwarded").size(), 2u);
    EXPECT_EQ(client().Records("mail_send_refused").size(), 0u);
}

TEST_F(ForwardingMail, NoOpenMailNothingDone) {
    client().OpenRoom("Town Square", {"Me"});
    const auto forwarded = ForwardOpenMail("Ann", "text", true, NotingWait());
    EXPECT_EQ(forwarded.value, ForwardEnd::kNoOpenMail);
    EXPECT_FALSE(forwarded.timed_out());
    EXPECT_EQ(LocateMailSendNow(), nullptr);
}

}  // namespace
}  // namespace lumivex
