#include "client/mail/forward_open_mail.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/mail/error_window.h"
#include "client/mail/mail_composer.h"
#include "client/mail/users_desktop.h"
#include "client/mailbox/mail_scenario.h"
#include "client/shared/pumping_wait.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::PracticeClientTest;
using test_support::UsersWindow;

class ForwardingMail : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        old_bound_ = SendBound();
        client().SignOn("Me");
    }
    void TearDown() override {
        SetSendBound(old_bound_);
        PracticeClientTest::TearDown();
    }
    std::chrono::milliseconds old_bound_{};
};

TEST_F(ForwardingMail, SentWithTheSubjectAsProposedOrWithoutItsPrefix) {
    const struct {
        bool drop_prefix;
        std::string subject;
    } cases[] = {{false, "Fwd: Lunch plans"}, {true, "Lunch plans"}};
    std::int64_t last_seq = 0;
    for (const auto& c : cases) {
        const WindowHandle mail =
            test_support::OpenReceivedMail(client(), "Bob", "Lunch plans", "Noon?");
        const auto forwarded = ForwardOpenMail("Ann, Cy", "FYI \xE9", c.drop_prefix);
        EXPECT_EQ(forwarded.value.end, ForwardEnd::kSent);
        EXPECT_EQ(forwarded.value.original, "Lunch plans");
        EXPECT_FALSE(forwarded.timed_out());
        // The open mail window was asked to close (posted: it goes a moment later).
        const auto closed = client().WaitForRecord(
            [&](const auto& record) { return record.event == "closed" && record.seq > last_seq; });
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->Field("caption"), "Lunch plans");
        last_seq = closed->seq;
        EXPECT_EQ(PumpUntil([&] { return !WindowExists(mail); }), Completion::kCompleted);
    }
    test_support::SettleClient(client());
    const auto records = client().Records("mail_forwarded");
    ASSERT_EQ(records.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(records[i].Field("original"), "Lunch plans");
        EXPECT_EQ(records[i].Field("to"), "Ann, Cy");
        EXPECT_EQ(records[i].Field("subject"), cases[i].subject);
        EXPECT_EQ(records[i].Field("text"), "FYI \xE9");
    }
    // The forward and send icons are pressed with sent clicks, the open mail is closed
    // with a posted close.
    const std::vector<std::string> once = {"forward_icon sent", "mail_forwarded sent",
                                           "closed posted"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(client().Arrivals({"forward_icon", "mail_forwarded", "closed"}), twice);
}

// A desktop as a user leaves it, and what one forward of the open mail "Hi" to Ann must
// do on it.
struct ForwardDesktop {
    std::string title;
    // The user's windows and the client's ways; gives the windows to leave as they are.
    std::function<std::vector<WindowHandle>()> arrange;
    ForwardEnd end = ForwardEnd::kSent;
    std::vector<std::string> forwarded_to = {"Ann"};  // the mail_forwarded records'
    std::size_t presses = 1;                          // clicks on a send icon
    WaitLimit limit{std::chrono::seconds(30)};
    std::optional<std::chrono::milliseconds> send_bound;
};

// Each desktop: exactly the presses and mails it should get, on the composer this forward
// opened only, with the user's windows as they were, after a round trip that settles the
// client. The open mail forwarded is named, and it stays open unless the mail went.
TEST_F(ForwardingMail, OnAUsersDesktopOnlyItsOwnComposerIsFilledAndPressedOnce) {
    const auto answer = [](const char* how) {
        test_support::MailCommand(client(), {"mail-send-answer", how});
    };
    const auto none = [] { return std::vector<WindowHandle>{}; };
    const std::vector<ForwardDesktop> desktops = {
        {"nothing else open", none},
        {"a composer left by an earlier forward that gave up",
         [] {
             // The earlier forward's composer opened only after that forward's limit.
             const OpenedWindowWatch before = OpenedWindowWatch::OfDocuments(IsMailComposer);
             EXPECT_TRUE(client().DelayOpen("forward-mail", 1500ms));
             const auto gave_up =
                 ForwardOpenMail("Cy", "earlier", false, test_support::kShortLimit);
             EXPECT_EQ(gave_up.value.end, ForwardEnd::kUnfinished);
             const auto left = WaitForOpenedWindow(before, WaitLimit{std::chrono::seconds(30)});
             EXPECT_FALSE(left.timed_out());
             EXPECT_TRUE(client().ClearFaults());
             return std::vector<WindowHandle>{left.value};
         }},
        {"a half-written mail to Bob open",
         [] {
             return std::vector<WindowHandle>{
                 test_support::OpenUsersDraft("Bob", "Draft for Bob", "half-wri")};
         }},
        {"an old Error window open",
         [] { return std::vector<WindowHandle>{test_support::OpenOldErrorWindow(client())}; }},
        {"a recipient the client refuses",
         [&] {
             answer("error");
             return std::vector<WindowHandle>{};
         },
         ForwardEnd::kErrorWindow, {}},
        {"an old Error window open, and a recipient refused",
         [&] {
             const WindowHandle old = test_support::OpenOldErrorWindow(client());
             answer("error");
             return std::vector<WindowHandle>{old};
         },
         ForwardEnd::kErrorWindow, {}},
        {"a client that closes the composer a while after sending",
         [] {
             test_support::MailCommand(client(), {"mail-close-after", "2500"});
             return std::vector<WindowHandle>{};
         }},
        {"a client that takes the click and does nothing",
         [&] {
             answer("ignore");
             return std::vector<WindowHandle>{};
         },
         ForwardEnd::kMaybeSent, {}, 1, test_support::kLaterWaitLimit},
        {"a slow send icon past the send bound",
         [] {
             EXPECT_TRUE(client().SlowPress("send-icon", 2500ms));
             return std::vector<WindowHandle>{};
         },
         ForwardEnd::kSent, {"Ann"}, 1, WaitLimit{std::chrono::seconds(30)}, 500ms},
    };
    for (const ForwardDesktop& desktop : desktops) {
        SCOPED_TRACE(desktop.title);
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        const WindowHandle mail = test_support::OpenReceivedMail(client(), "Bob", "Hi", "Hello");
        std::vector<UsersWindow> users;
        for (const WindowHandle window : desktop.arrange())
            users.push_back(test_support::NoteUsersWindow(window));
        const OpenedWindowWatch composers_before = OpenedWindowWatch::OfDocuments(IsMailComposer);
        const OpenedWindowWatch errors_before = WatchErrorWindows();
        const std::size_t presses_before = client().Records("mail_send_icon").size();
        const std::size_t forwarded_before = client().Records("mail_forwarded").size();
        if (desktop.send_bound)
            SetSendBound(*desktop.send_bound);

        const auto forwarded = ForwardOpenMail("Ann", "fyi", false, desktop.limit);
        SetSendBound(old_bound_);
        test_support::SettleClient(client());

        EXPECT_EQ(forwarded.value.end, desktop.end);
        EXPECT_EQ(forwarded.timed_out(), desktop.end == ForwardEnd::kMaybeSent);
        EXPECT_EQ(forwarded.value.original, "Hi");
        EXPECT_EQ(client().Records("mail_send_icon").size() - presses_before, desktop.presses);
        std::vector<std::string> forwarded_to;
        const auto records = client().Records("mail_forwarded");
        for (std::size_t i = forwarded_before; i < records.size(); ++i)
            forwarded_to.push_back(records[i].Field("to"));
        EXPECT_EQ(forwarded_to, desktop.forwarded_to);
        EXPECT_TRUE(client().Records("mail_sent").empty());
        // Ours stays open unless the mail went; none but ours is new.
        const WindowHandle ours = composers_before.NewWindow();
        EXPECT_EQ(ours != nullptr, desktop.end != ForwardEnd::kSent);
        for (const UsersWindow& window : users)
            test_support::ExpectUnchanged(window, desktop.title);
        if (desktop.end == ForwardEnd::kSent) {
            EXPECT_TRUE(client().WaitForRecord(
                [](const auto& r) { return r.event == "closed" && r.Field("caption") == "Hi"; }));
        } else {
            EXPECT_TRUE(WindowExists(mail));
        }
        if (desktop.end == ForwardEnd::kErrorWindow) {
            EXPECT_FALSE(errors_before.WasOpenBefore(forwarded.value.error_window));
            EXPECT_EQ(ReadErrorEntries(forwarded.value.error_window),
                      std::vector<std::string>{"Ann"});
        } else {
            EXPECT_EQ(forwarded.value.error_window, nullptr);
        }
    }
}

// A forward composer that opens only after the limit: nothing is typed or pressed.
TEST_F(ForwardingMail, AComposerThatOpensAfterTheLimitIsLeftAlone) {
    const WindowHandle mail = test_support::OpenReceivedMail(client(), "Bob", "Hi", "Hello");
    const OpenedWindowWatch before = OpenedWindowWatch::OfDocuments(IsMailComposer);
    ASSERT_TRUE(client().DelayOpen("forward-mail", 2000ms));
    const test_support::Stopwatch stopwatch;
    const auto forwarded = ForwardOpenMail("Ann", "text", false, test_support::kShortLimit);
    EXPECT_LT(stopwatch.Elapsed(),
              test_support::kShortLimit.duration + test_support::kGiveUpMargin);
    EXPECT_TRUE(forwarded.timed_out());
    EXPECT_EQ(forwarded.value.end, ForwardEnd::kUnfinished);
    EXPECT_EQ(forwarded.value.original, "Hi");

    const auto late = WaitForOpenedWindow(before, WaitLimit{std::chrono::seconds(30)});
    ASSERT_FALSE(late.timed_out());
    test_support::SettleClient(client());
    EXPECT_EQ(test_support::FieldTexts(late.value),
              (std::vector<std::string>{"", "", "Fwd: Hi", ""}));
    EXPECT_TRUE(client().Records("mail_send_icon").empty());
    EXPECT_TRUE(WindowExists(mail));
}

// A press the client takes and is still busy with at the limit is "may still go", never
// pressed again; the mail then goes once.
TEST_F(ForwardingMail, APressUnansweredAtTheLimitIsUnknownAndNotRepeated) {
    test_support::OpenReceivedMail(client(), "Bob", "Busier", "Hello");
    SetSendBound(500ms);
    // The limit leaves a busy machine time to reach the press; the client holds the press
    // far longer than the limit.
    ASSERT_TRUE(client().SlowPress("send-icon", 20000ms));
    const auto forwarded =
        ForwardOpenMail("Ann", "maybe", false, WaitLimit{std::chrono::seconds(6)});
    EXPECT_EQ(forwarded.value.end, ForwardEnd::kMaybeSent);
    EXPECT_TRUE(forwarded.timed_out());
    ASSERT_TRUE(client().WaitForRecord(
        [](const auto& r) { return r.event == "mail_forwarded" && r.Field("text") == "maybe"; },
        60s));
    test_support::SettleClient(client());
    EXPECT_EQ(client().Records("mail_send_icon").size(), 1u);
    EXPECT_EQ(client().Records("mail_forwarded").size(), 1u);
}

TEST_F(ForwardingMail, NoOpenMailNothingDone) {
    client().OpenRoom("Town Square", {"Me"});
    const auto forwarded = ForwardOpenMail("Ann", "text", true);
    EXPECT_EQ(forwarded.value.end, ForwardEnd::kNoOpenMail);
    EXPECT_EQ(forwarded.value.original, "");
    EXPECT_FALSE(forwarded.timed_out());
    EXPECT_EQ(LocateMailSendNow(), nullptr);
}

}  // namespace
}  // namespace lumivex
