#include "client/mail/send_new_mail.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/mail/error_window.h"
#include "client/mail/users_desktop.h"
#include "client/mailbox/mail_scenario.h"
#include "client/shared/pumping_wait.h"
#include "client/shared/shared_steps.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"
#include "util/window_text.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::PracticeClientTest;
using test_support::UsersWindow;

class SendingNewMail : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        old_bound_ = SendBound();
    }
    void TearDown() override {
        SetSendBound(old_bound_);
        PracticeClientTest::TearDown();
    }
    SecondsWait NotingWait() {
        return [this](int seconds) { waits.push_back(seconds); };
    }
    std::vector<int> waits;
    std::chrono::milliseconds old_bound_{};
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
        EXPECT_EQ(sent.value.end, NewMailEnd::kSent);
    }
    test_support::SettleClient(client());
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

// A desktop as a user leaves it, and what one `mail send` to Bob must do on it.
struct NewMailDesktop {
    std::string title;
    // The user's windows and the client's ways; gives the user's windows, to be left as
    // they are.
    std::function<std::vector<WindowHandle>()> arrange;
    NewMailEnd end = NewMailEnd::kSent;
    std::vector<std::string> sent_to = {"Bob"};  // the mail_sent records' recipients
    std::size_t presses = 1;                     // clicks on a send icon
    std::size_t composers_left = 0;              // ours when it is refused, and the user's
    WaitLimit limit{std::chrono::seconds(30)};
    std::optional<std::chrono::milliseconds> send_bound;
};

// A user's "Write Mail" window with half a mail to Ann in it.
WindowHandle UsersDraftToAnn() {
    return test_support::OpenUsersDraft("Ann", "Draft for Ann", "half-wri");
}

// Each desktop: exactly the presses and mails it should get, on our own composer only,
// with the user's windows as they were, after a round trip that settles the client.
TEST_F(SendingNewMail, OnAUsersDesktopOnlyItsOwnComposerIsFilledAndPressedOnce) {
    const auto answer = [](const char* how) {
        test_support::MailCommand(client(), {"mail-send-answer", how});
    };
    const std::vector<NewMailDesktop> desktops = {
        {"nothing of the user's open", [] { return std::vector<WindowHandle>{}; }},
        {"a half-written mail to Ann open",
         [] { return std::vector<WindowHandle>{UsersDraftToAnn()}; }, NewMailEnd::kSent, {"Bob"},
         1, 1},
        {"a draft open, and a client slow to open the composer",
         [] {
             const WindowHandle draft = UsersDraftToAnn();
             EXPECT_TRUE(client().DelayOpen("write-mail", 700ms));
             return std::vector<WindowHandle>{draft};
         },
         NewMailEnd::kSent, {"Bob"}, 1, 1},
        {"a recipient the client refuses",
         [&] {
             answer("error");
             return std::vector<WindowHandle>{};
         },
         NewMailEnd::kRefused, {}, 1, 1},
        {"an old Error window open",
         [] { return std::vector<WindowHandle>{test_support::OpenOldErrorWindow(client())}; }},
        {"an old Error window open, and a recipient refused",
         [&] {
             const WindowHandle old = test_support::OpenOldErrorWindow(client());
             answer("error");
             return std::vector<WindowHandle>{old};
         },
         NewMailEnd::kRefused, {}, 1, 1},
        {"a client that closes the composer a while after sending",
         [] {
             test_support::MailCommand(client(), {"mail-close-after", "1500"});
             return std::vector<WindowHandle>{};
         }},
        {"a client that takes the click and does nothing",
         [&] {
             answer("ignore");
             return std::vector<WindowHandle>{};
         },
         NewMailEnd::kMaybeSent, {}, 1, 1, test_support::kLaterWaitLimit},
        {"a slow send icon past the send bound",
         [] {
             EXPECT_TRUE(client().SlowPress("send-icon", 2000ms));
             return std::vector<WindowHandle>{};
         },
         NewMailEnd::kSent, {"Bob"}, 1, 0, WaitLimit{std::chrono::seconds(30)}, 500ms},
    };
    for (const NewMailDesktop& desktop : desktops) {
        SCOPED_TRACE(desktop.title);
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        std::vector<UsersWindow> users;
        for (const WindowHandle window : desktop.arrange())
            users.push_back(test_support::NoteUsersWindow(window));
        const OpenedWindowWatch errors_before = WatchErrorWindows();
        if (desktop.send_bound)
            SetSendBound(*desktop.send_bound);

        const auto sent = SendNewMail("Bob", "hello", "for Bob", NotingWait(), desktop.limit);
        SetSendBound(old_bound_);
        test_support::SettleClient(client());

        EXPECT_EQ(sent.value.end, desktop.end);
        EXPECT_EQ(sent.timed_out(), desktop.end == NewMailEnd::kMaybeSent);
        EXPECT_EQ(client().Records("mail_send_icon").size(), desktop.presses);
        EXPECT_EQ(test_support::FieldOfRecords(client(), "mail_sent", "to"), desktop.sent_to);
        EXPECT_EQ(test_support::OpenComposers().size(), desktop.composers_left);
        for (const UsersWindow& window : users)
            test_support::ExpectUnchanged(window, desktop.title);
        if (desktop.end == NewMailEnd::kRefused) {
            // The Error window this send brought, never one the user had open.
            EXPECT_FALSE(errors_before.WasOpenBefore(sent.value.error_window));
            EXPECT_EQ(ReadErrorEntries(sent.value.error_window), std::vector<std::string>{"Bob"});
        } else {
            EXPECT_EQ(sent.value.error_window, nullptr);
        }
    }
}

// A composer that opens only after the limit: nothing is typed or pressed, neither into
// it when it comes nor into the user's draft.
TEST_F(SendingNewMail, AComposerThatOpensAfterTheLimitIsLeftAlone) {
    client().SignOn("Me");
    const UsersWindow draft = test_support::NoteUsersWindow(UsersDraftToAnn());
    const OpenedWindowWatch before = OpenedWindowWatch::OfDocuments(IsWriteMailWindow);
    ASSERT_TRUE(client().DelayOpen("write-mail", 2000ms));
    const test_support::Stopwatch stopwatch;
    const auto sent = SendNewMail("Bob", "late", "x", NotingWait(), test_support::kShortLimit);
    EXPECT_LT(stopwatch.Elapsed(),
              test_support::kShortLimit.duration + test_support::kGiveUpMargin);
    EXPECT_TRUE(sent.timed_out());
    EXPECT_EQ(sent.value.end, NewMailEnd::kNoComposer);
    EXPECT_TRUE(waits.empty());

    const auto late = WaitForOpenedWindow(before, WaitLimit{std::chrono::seconds(30)});
    ASSERT_FALSE(late.timed_out());
    test_support::SettleClient(client());
    EXPECT_EQ(test_support::FieldTexts(late.value), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(client().Records("mail_send_icon").empty());
    EXPECT_TRUE(client().Records("mail_sent").empty());
    test_support::ExpectUnchanged(draft, "the user's draft");
}

// A "Write Mail" window open before the click is the user's, complete or not: never
// taken, even when the client opens none.
TEST_F(SendingNewMail, AWriteMailWindowOpenBeforeTheClickIsNeverTaken) {
    client().SignOn("Me");
    client().NeverOpen("write-mail");
    std::vector<test_support::ChildWindow> children = {{"_AOL_Edit", "Ann"},
                                                       {"_AOL_Edit", ""},
                                                       {"_AOL_Edit", "mine"},
                                                       {"_AOL_Combobox", ""},
                                                       {"RICHCNTL", "my text"}};
    for (int i = 1; i <= 14; ++i)
        children.push_back({"_AOL_Icon", ""});
    children.push_back({"_AOL_Static", "Send Now"});
    const UsersWindow users =
        test_support::NoteUsersWindow(client().OpenWindow(kWriteMailCaption, children));
    const auto sent = SendNewMail("Bob", "Hi", "Hello", NotingWait(), test_support::kShortLimit);
    EXPECT_TRUE(sent.timed_out());
    EXPECT_EQ(sent.value.end, NewMailEnd::kNoComposer);
    EXPECT_TRUE(waits.empty());
    test_support::ExpectUnchanged(users, "the user's complete composer");
}

TEST(SendingNewMailWithoutClient, NoToolbarNoWait) {
    const test_support::Stopwatch stopwatch;
    const auto sent = SendNewMail(
        "Bob", "Hi", "Hello", [](int) {}, test_support::kLongLimit);
    EXPECT_TRUE(sent.timed_out());
    EXPECT_EQ(sent.value.end, NewMailEnd::kNoComposer);
    EXPECT_LT(stopwatch.Elapsed(), test_support::kAtOnce);
}

// A click the client takes and is still busy with at the limit is unknown, never
// clicked again; the mail then goes once.
TEST_F(SendingNewMail, AClickUnansweredAtTheLimitIsUnknownAndNotRepeated) {
    client().SignOn("Me");
    SetSendBound(500ms);
    // The limit leaves a busy machine time to reach the press; the client holds the press
    // far longer than the limit.
    ASSERT_TRUE(client().SlowPress("send-icon", 20000ms));
    const auto sent =
        SendNewMail("Bob", "maybe", "once", NotingWait(), WaitLimit{std::chrono::seconds(6)});
    EXPECT_EQ(sent.value.end, NewMailEnd::kMaybeSent);
    EXPECT_TRUE(sent.timed_out());
    ASSERT_TRUE(client().WaitForRecord([](const auto& r) { return r.event == "mail_sent"; }, 30s));
    test_support::SettleClient(client());
    EXPECT_EQ(client().Records("mail_send_icon").size(), 1u);
    EXPECT_EQ(test_support::FieldOfRecords(client(), "mail_sent", "subject"),
              std::vector<std::string>{"maybe"});
}

}  // namespace
}  // namespace lumivex
