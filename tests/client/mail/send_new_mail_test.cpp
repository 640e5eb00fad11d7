#include "client/mail/send_new_mail.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/mailbox/mail_scenario.h"
#include "client/shared/client_classes.h"
#include "client/shared/shared_steps.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"
#include "util/window_text.h"

namespace lumivex {
namespace {

using test_support::ChildWindow;
using test_support::PracticeClientTest;

constexpr WaitLimit kShortLimit{std::chrono::milliseconds(300)};

class SendingNewMail : public PracticeClientTest {
  protected:
    SecondsWait NotingWait() {
        return [this](int seconds) { waits.push_back(seconds); };
    }
    std::vector<int> waits;
};

TEST_F(SendingNewMail, TheToolbarsWriteMailWindowIsFilledAndSent) {
    client().SignOn("Me");
    const struct {
        std::string recipients, subject, text;
    } mails[] = {
        {"Bob, Ann Marie", "Lunch \xE0 midi", "See you at noon.\r\nBring the \x80."},
        {"", "", ""},  // an empty recipients text still empties the field and sends
    };
    for (const auto& mail : mails) {
        const auto sent = SendNewMail(mail.recipients, mail.subject, mail.text, NotingWait());
        EXPECT_FALSE(sent.timed_out());
        EXPECT_EQ(sent.value, PressOutcome::kDone);
    }
    const auto records = client().Records("mail_sent");
    ASSERT_EQ(records.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(records[i].Field("to"), mails[i].recipients);
        EXPECT_EQ(records[i].Field("subject"), mails[i].subject);
        EXPECT_EQ(records[i].Field("text"), mails[i].text);
    }
    EXPECT_EQ(waits, (std::vector<int>{0, 0}));
    EXPECT_EQ(test_support::FieldOfRecords(client(), "toolbar_icon", "icon"),
              (std::vector<std::string>{"2", "2"}));
    // The toolbar's click is posted, the send icon's sent.
    EXPECT_EQ(client().Arrivals({"toolbar_icon", "mail_sent"}),
              (std::vector<std::string>{"toolbar_icon posted", "mail_sent sent",
                                        "toolbar_icon posted", "mail_sent sent"}));
}

TEST_F(SendingNewMail, OnlyAComposerWithAFourteenthIconEndsTheWait) {
    client().SignOn("Me");
    client().NeverOpen("write-mail");  // the toolbar opens nothing; this window waits
    for (const int icons : {11, 14}) {
        std::vector<ChildWindow> children = {{"_AOL_Edit", ""},
                                             {"_AOL_Edit", ""},
                                             {"_AOL_Edit", ""},
                                             {"_AOL_Combobox", ""},
                                             {"RICHCNTL", ""}};
        for (int i = 1; i <= icons; ++i)
            children.push_back({"_AOL_Icon", ""});
        children.push_back({"_AOL_Static", "Send Now"});
        const WindowHandle window = client().OpenWindow(kWriteMailCaption, children);
        const auto sent = SendNewMail("Bob", "Hi", "Hello", NotingWait(), kShortLimit);
        EXPECT_EQ(sent.timed_out(), icons == 11) << icons;
        EXPECT_EQ(sent.value, icons == 14 ? PressOutcome::kDone : PressOutcome::kNotDone) << icons;
        EXPECT_EQ(ReadControlText(NthChild(window, "_AOL_Edit", 1)), icons == 14 ? "Bob" : "")
            << icons;
        client().CloseWindow(kWriteMailCaption);
    }
    EXPECT_EQ(waits, std::vector<int>{0});  // only the completed one went on to send
}

TEST(SendingNewMailWithoutClient, NoToolbarNoWait) {
    const test_support::Stopwatch stopwatch;
    const auto sent = SendNewMail(
        "Bob", "Hi", "Hello", [](int) {}, test_support::kLongLimit);
    EXPECT_TRUE(sent.timed_out());
    EXPECT_EQ(sent.value, PressOutcome::kNotDone);
    EXPECT_LT(stopwatch.Elapsed(), test_support::kAtOnce);
}

// A client busy with the send icon's click past the send bound: the mail goes once, and
// a click still unanswered at the limit is unknown, never clicked again.
class SendingNewMailToABusyClient : public SendingNewMail {
  protected:
    void SetUp() override {
        SendingNewMail::SetUp();
        old_bound_ = SendBound();
        SetSendBound(std::chrono::milliseconds(500));
        client().SignOn("Me");
    }
    void TearDown() override {
        SetSendBound(old_bound_);
        SendingNewMail::TearDown();
    }
    std::chrono::milliseconds old_bound_{};
};

TEST_F(SendingNewMailToABusyClient, TheMailGoesOnceAndIsDone) {
    ASSERT_TRUE(client().SlowPress("send-icon", std::chrono::milliseconds(2000)));
    const auto sent = SendNewMail("Bob", "slow", "once", NotingWait(), WaitLimit{std::chrono::seconds(30)});
    EXPECT_EQ(sent.value, PressOutcome::kDone);
    EXPECT_EQ(test_support::FieldOfRecords(client(), "mail_sent", "subject"),
              std::vector<std::string>{"slow"});
}

TEST_F(SendingNewMailToABusyClient, AClickUnansweredAtTheLimitIsUnknownAndNotRepeated) {
    // The limit leaves a busy machine time to reach the press; the client holds the press
    // far longer than the limit.
    ASSERT_TRUE(client().SlowPress("send-icon", std::chrono::milliseconds(20000)));
    const auto sent = SendNewMail("Bob", "maybe", "once", NotingWait(), WaitLimit{std::chrono::seconds(6)});
    EXPECT_EQ(sent.value, PressOutcome::kUnknown);
    ASSERT_TRUE(client().WaitForRecord([](const auto& r) { return r.event == "mail_sent"; },
                                       std::chrono::seconds(30)));
    EXPECT_EQ(test_support::FieldOfRecords(client(), "mail_sent", "subject"),
              std::vector<std::string>{"maybe"});
}

TEST_F(SendingNewMailToABusyClient, AComposerStillThereAfterALateAnswerIsNotDone) {
    // The client takes the click, is busy with it, then refuses the mail: an Error window.
    ASSERT_TRUE(client().SlowPress("send-icon", std::chrono::milliseconds(2000)));
    ASSERT_NE(client().Command({"mail-send-answer", "error"}).value_or(0), 0);
    const auto sent = SendNewMail("Nobody", "refused", "x", NotingWait(), WaitLimit{std::chrono::seconds(30)});
    EXPECT_EQ(sent.value, PressOutcome::kNotDone);
    EXPECT_TRUE(client().Records("mail_sent").empty());
    EXPECT_EQ(client().Records("mail_send_refused").size(), 1u);
}

}  // namespace
}  // namespace lumivex
