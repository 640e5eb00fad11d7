#include "client/mail/close_mail_windows.h"

#include <gtest/gtest.h>

#include <chrono>

#include "chatlink/chat_room.h"
#include "client/mail/mail_composer.h"
#include "client/mailbox/mail_scenario.h"
#include "client/mail/open_mail.h"
#include "platform/window_lookup.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class ClosingMailWindows : public PracticeClientTest {};

TEST_F(ClosingMailWindows, ClosesEveryComposerAndMailButNothingElse) {
    client().SignOn("Me");
    const WindowHandle room = client().OpenRoom("Town Square", {"Me"});
    test_support::OpenReceivedMail(client(), "Bob", "First", "one");
    test_support::OpenReceivedMail(client(), "Ann", "Second", "two");
    client().OpenWindow("Draft", {{"_AOL_Edit", ""}, {"_AOL_Static", "Send Now"}});
    client().OpenWindow("Another draft", {{"_AOL_Static", "Send Now"}});

    EXPECT_EQ(CloseMailWindows(), Completion::kCompleted);
    EXPECT_EQ(LocateMailSendNow(), nullptr);
    EXPECT_EQ(LocateOpenMail(), nullptr);
    EXPECT_EQ(LocateChatRoom(), room);
    ASSERT_TRUE(client().Settle());  // the closes are posted: a second one would show
    EXPECT_EQ(test_support::FieldOfRecords(client(), "closed", "caption"),
              (std::vector<std::string>{"First", "Second"}));  // the generic drafts write none
    // The closes are posted.
    EXPECT_EQ(client().Arrivals({"closed"}),
              (std::vector<std::string>{"closed posted", "closed posted"}));
}

TEST_F(ClosingMailWindows, WithNoMailWindowOnePassAndDone) {
    client().SignOn("Me");
    const test_support::Stopwatch stopwatch;
    EXPECT_EQ(CloseMailWindows(test_support::kLongLimit), Completion::kCompleted);
    EXPECT_LT(stopwatch.Elapsed(), test_support::kAtOnce);
    ASSERT_TRUE(client().Settle());
    EXPECT_TRUE(client().Records("closed").empty());
}

TEST_F(ClosingMailWindows, AWindowThatWillNotCloseIsAskedAgainUntilTheLimit) {
    const WindowHandle mail = test_support::OpenReceivedMail(client(), "Bob", "Stays", "text");
    test_support::MailCommand(client(), {"keep-mail-open", "1"});
    EXPECT_EQ(CloseMailWindows(test_support::kLaterWaitLimit), Completion::kTimedOut);
    EXPECT_TRUE(WindowExists(mail));
    // The closes are posted: the client may still be taking the last of them.
    EXPECT_TRUE(client().WaitForRecord(
        [](const auto&) { return client().Records("close_refused").size() >= 2; }));
    for (const std::string& arrival : client().Arrivals({"close_refused"}))
        EXPECT_EQ(arrival, "close_refused posted");
}

TEST(ClosingMailWindowsWithoutClient, Done) {
    EXPECT_EQ(CloseMailWindows(WaitLimit{std::chrono::milliseconds(300)}), Completion::kCompleted);
}

}  // namespace
}  // namespace lumivex
