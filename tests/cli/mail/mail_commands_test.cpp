// lumivex-cli.exe's mail commands on a desktop where the user has windows of their own:
// one command, one act on the window it opened, and the exit status of what the client
// showed.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_process.h"
#include "client/mail/mail_composer.h"
#include "client/mail/users_desktop.h"
#include "client/mailbox/mail_scenario.h"
#include "client/shared/opened_windows.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::CliRun;
using test_support::PracticeClientTest;
using test_support::RunCli;
using test_support::UsersWindow;
using Arguments = std::vector<std::string>;

// Exit statuses (tools/lumivex-cli/common/exit_status.h).
constexpr int kDone = 0, kFailed = 1, kTimedOut = 4, kUnknown = 5;

// Shared argument lists, so most cases differ only in the desktop they arrange.
const Arguments kSendToBob = {"mail", "send", "--to", "Bob", "--subject", "hello",
                              "--text", "for Bob"};
const Arguments kForwardToAnn = {"mail", "forward", "--to", "Ann", "--text", "fyi"};

// A desktop as the user leaves it, a mail command, and what must come of it.
struct MailDesktop {
    std::string title;
    // The user's windows and the client's ways; gives the windows to leave as they are.
    std::function<std::vector<WindowHandle>()> arrange;
    Arguments arguments;
    // Expected exit status, one of the constants above.
    int status = kDone;
    std::string err;  // a part of standard error; empty: nothing on it
    std::size_t presses = 1;            // clicks on a composer's send icon
    std::vector<std::string> mails_to;  // recipients of the mails that went
    // Composers counted as still open after the command and settling.
    std::size_t composers_left = 0;
};

class MailCommands : public PracticeClientTest {
  protected:
    // Recipients of sent mails first, then those of forwarded ones.
    static std::vector<std::string> MailsTo() {
        std::vector<std::string> to = test_support::FieldOfRecords(client(), "mail_sent", "to");
        for (const std::string& forwarded :
             test_support::FieldOfRecords(client(), "mail_forwarded", "to"))
            to.push_back(forwarded);
        return to;
    }

    // Resets the client, signs on, lets arrange build the user's windows, and takes counts. It
    // then runs the CLI once and checks status, standard error, presses, new recipients and open
    // composers against the case. Last, it checks that each user window is as it was.
    static void Run(const MailDesktop& desktop) {
        SCOPED_TRACE(desktop.title);
        // ASSERT ends Run on a failed reset, so no case runs on a client left over from the one
        // before.
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        std::vector<UsersWindow> users;
        // Each window arrange returns is noted before the command, so ExpectUnchanged can compare
        // it afterwards.
        for (const WindowHandle window : desktop.arrange())
            users.push_back(test_support::NoteUsersWindow(window));
        // Counts taken before the command, so the checks below see only what this run added.
        const std::size_t presses_before = client().Records("mail_send_icon").size();
        const std::size_t mails_before = MailsTo().size();

        const CliRun run = RunCli(desktop.arguments);
        // Lets the client finish what the command started before records and windows are counted.
        test_support::SettleClient(client());

        // Compared as an optional, so a run that yields no status fails here; standard error is
        // printed with the failure.
        EXPECT_EQ(run.status, std::optional<unsigned long>(desktop.status)) << run.err;
        if (desktop.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(desktop.err), std::string::npos) << run.err;
        }
        EXPECT_EQ(client().Records("mail_send_icon").size() - presses_before, desktop.presses);
        const std::vector<std::string> mails = MailsTo();
        // Slicing from mails_before keeps recipients of setup or earlier cases out of the
        // comparison.
        EXPECT_EQ(std::vector<std::string>(mails.begin() + mails_before, mails.end()),
                  desktop.mails_to);
        EXPECT_EQ(test_support::OpenComposers().size(), desktop.composers_left);
        for (const UsersWindow& window : users)
            test_support::ExpectUnchanged(window, desktop.title);
    }

    // Returned by arrange functions that only set the client's behaviour and leave no window of
    // the user's.
    static std::vector<WindowHandle> Nothing() { return {}; }
    // The user has the mail "Hi" open for reading.
    static WindowHandle OpenMailHi() {
        return test_support::OpenReceivedMail(client(), "Bob", "Hi", "Hello");
    }
};

TEST_F(MailCommands, SendActsOnlyOnTheComposerItOpened) {
    // answer(how) builds an arrange that only tells the client how to answer the next send, such
    // as "error" or "ignore".
    const auto answer = [](const char* how) {
        return [how] {
            test_support::MailCommand(client(), {"mail-send-answer", how});
            return Nothing();
        };
    };
    // The first case expects one composer left, the user's draft to Ann, after Bob's mail went and
    // the draft was not touched.
    const std::vector<MailDesktop> desktops = {
        {"a half-written mail to Ann open",
         [] {
             return std::vector<WindowHandle>{
                 test_support::OpenUsersDraft("Ann", "Draft for Ann", "half-wri")};
         },
         kSendToBob, kDone, "", 1, {"Bob"}, 1},
        {"a recipient the client refuses", answer("error"), kSendToBob, kFailed,
         "the client showed its Error window (Bob); the composer is left open", 1, {}, 1},
        {"a client that takes the click and shows nothing", answer("ignore"),
         [] {
             Arguments arguments = kSendToBob;
             // With --timeout 3 and a client that shows nothing, the status is kUnknown (5): the
             // click was made, so the mail may still go.
             arguments.insert(arguments.end(), {"--timeout", "3"});
             return arguments;
         }(),
         kUnknown, "the mail may still go", 1, {}, 1},
        {"a slow send icon past the send bound",
         [] {
             // A 7000 ms press on the send icon still ends in kDone, with Bob's mail sent and no
             // composer left open.
             EXPECT_TRUE(client().SlowPress("send-icon", 7000ms));
             return Nothing();
         },
         kSendToBob, kDone, "", 1, {"Bob"}, 0},
    };
    for (const MailDesktop& desktop : desktops)
        Run(desktop);
}

// A composer that opens after --timeout: status 4, nothing typed or pressed, neither in
// it when it comes nor in the user's draft.
TEST_F(MailCommands, SendLeavesALateComposerAlone) {
    // Filled inside arrange, after the user's draft is open, so WaitForOpenedWindow below looks
    // for a write-mail window opening after it.
    std::optional<OpenedWindowWatch> before;
    Run({"a composer that opens after the limit",
         [&] {
             const WindowHandle draft = test_support::OpenUsersDraft("Ann", "Draft", "half");
             before.emplace(OpenedWindowWatch::OfDocuments(IsWriteMailWindow));
             // The composer opens 3000 ms late, past --timeout 1, so the command ends with
             // kTimedOut (4) and no press.
             EXPECT_TRUE(client().DelayOpen("write-mail", 3000ms));
             return std::vector<WindowHandle>{draft};
         },
         {"mail", "send", "--to", "Bob", "--subject", "s", "--text", "t", "--timeout", "1"},
         kTimedOut, "nothing was typed or pressed", 0, {}, 1});
    ASSERT_TRUE(before.has_value());
    // Waits up to 30 s for the late composer, then checks that its four fields are empty and that
    // the send icon was never pressed.
    const auto late = WaitForOpenedWindow(*before, WaitLimit{std::chrono::seconds(30)});
    ASSERT_FALSE(late.timed_out());
    test_support::SettleClient(client());
    EXPECT_EQ(test_support::FieldTexts(late.value), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(client().Records("mail_send_icon").empty());
}

TEST_F(MailCommands, ForwardActsOnlyOnTheComposerItOpenedAndNamesTheMail) {
    const std::vector<MailDesktop> desktops = {
        {"a composer left by an earlier forward that gave up",
         [] {
             // A forward with --timeout 1 gives up before its composer opens 2000 ms later; that
             // left composer becomes a user window the forward under test must not touch.
             OpenMailHi();
             const OpenedWindowWatch before = OpenedWindowWatch::OfDocuments(IsMailComposer);
             EXPECT_TRUE(client().DelayOpen("forward-mail", 2000ms));
             const CliRun gave_up =
                 RunCli({"mail", "forward", "--to", "Cy", "--text", "x", "--timeout", "1"});
             EXPECT_EQ(gave_up.status, std::optional<unsigned long>(kTimedOut)) << gave_up.err;
             const auto left = WaitForOpenedWindow(before, WaitLimit{std::chrono::seconds(30)});
             EXPECT_FALSE(left.timed_out());
             // Called so the delayed open set above does not carry into the command under test.
             EXPECT_TRUE(client().ClearFaults());
             return std::vector<WindowHandle>{left.value};
         },
         kForwardToAnn, kDone, "the open mail \"Hi\"", 1, {"Ann"}, 1},
        {"an old Error window open",
         [] {
             // An Error window already open must not be taken as this forward's failure, so the
             // expected status is kDone.
             OpenMailHi();
             return std::vector<WindowHandle>{
                 test_support::OpenOldErrorWindow(client())};
         },
         kForwardToAnn, kDone, "the open mail \"Hi\"", 1, {"Ann"}, 0},
        {"a recipient the client refuses",
         [] {
             const WindowHandle mail = OpenMailHi();
             // With the recipient refused, the expected status is kFailed and the composer stays
             // open (composers_left 1).
             test_support::MailCommand(client(), {"mail-send-answer", "error"});
             return std::vector<WindowHandle>{mail};
         },
         kForwardToAnn, kFailed, "the client showed its Error window (Ann)", 1, {}, 1},
        {"a client that closes the composer a while after sending",
         [] {
             OpenMailHi();
             // The client closes the composer 2500 ms after sending, so the case expects kDone
             // with no composer left.
             test_support::MailCommand(client(), {"mail-close-after", "2500"});
             return Nothing();
         },
         kForwardToAnn, kDone, "the open mail \"Hi\"", 1, {"Ann"}, 0},
    };
    for (const MailDesktop& desktop : desktops)
        Run(desktop);
}

}  // namespace
}  // namespace lumivex
