#include "client/mail/mail_send_press.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "client/mail/error_window.h"
#include "client/mail/mail_composer.h"
#include "client/mail/users_desktop.h"
#include "client/mailbox/mail_scenario.h"
#include "client/shared/client_classes.h"
#include "client/shared/shared_steps.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class PressingSend : public PracticeClientTest {};

// What the client shows after the one click decides, and only what came after it.
TEST_F(PressingSend, TheAnswerIsWhatTheClientShowsAfterTheClick) {
    const struct {
        std::string title;
        std::function<void()> arrange;
        SendAnswer answer;
        bool composer_left;
        WaitLimit limit;
    } cases[] = {
        {"the composer goes", [] {}, SendAnswer::kSent, false, WaitLimit{}},
        {"an old Error window, the composer goes",
         [] { test_support::OpenOldErrorWindow(client()); },
         SendAnswer::kSent, false, WaitLimit{}},
        {"a new Error window",
         [] { test_support::MailCommand(client(), {"mail-send-answer", "error"}); },
         SendAnswer::kRefused, true, WaitLimit{}},
        {"the click answered, the composer gone a while later",
         [] { test_support::MailCommand(client(), {"mail-close-after", "1500"}); },
         SendAnswer::kSent, false, WaitLimit{}},
        {"the click answered, nothing shown",
         [] { test_support::MailCommand(client(), {"mail-send-answer", "ignore"}); },
         SendAnswer::kUnknown, true, test_support::kLaterWaitLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        c.arrange();
        const OpenedWindowWatch errors_before = WatchErrorWindows();
        const WindowHandle composer = test_support::OpenUsersDraft("Bob", "s", "t");
        const SendLook look =
            PressSendOnce(composer, NthChild(composer, kIconClass, kWriteMailSendIcon), c.limit);
        test_support::SettleClient(client());
        EXPECT_EQ(look.answer, c.answer);
        EXPECT_EQ(WindowExists(composer), c.composer_left);
        EXPECT_EQ(client().Records("mail_send_icon").size(), 1u);
        EXPECT_EQ(client().Records("mail_sent").size(), c.answer == SendAnswer::kSent ? 1u : 0u);
        if (c.answer == SendAnswer::kRefused) {
            EXPECT_EQ(look.error_window, errors_before.NewWindow());
            EXPECT_NE(look.error_window, nullptr);
        } else {
            EXPECT_EQ(look.error_window, nullptr);
        }
    }
}

// A composer closed by someone else before the click: the click reaches nothing, and
// the composer's being gone is not a sent mail.
TEST_F(PressingSend, AComposerClosedBeforeTheClickIsNotSent) {
    client().SignOn("Me");
    const WindowHandle composer = test_support::OpenUsersDraft("Bob", "s", "t");
    const WindowHandle send_icon = NthChild(composer, kIconClass, kWriteMailSendIcon);
    ASSERT_TRUE(client().CloseWindow(kWriteMailCaption));
    ASSERT_FALSE(WindowExists(composer));
    const test_support::Stopwatch stopwatch;
    const SendLook look = PressSendOnce(composer, send_icon, test_support::kLongLimit);
    EXPECT_EQ(look.answer, SendAnswer::kNotReached);
    EXPECT_LT(stopwatch.Elapsed(), test_support::kAtOnce);
    test_support::SettleClient(client());
    EXPECT_TRUE(client().Records("mail_send_icon").empty());
}

}  // namespace
}  // namespace lumivex
