#include <gtest/gtest.h>

#include <chrono>

#include "support/practice_client_fixture.h"
#include "support/pumping_wait.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using namespace std::chrono_literals;
using PracticeMailDesk = PracticeClientTest;

// The Nth child of the class, counted from 1; nullptr when there are fewer.
HWND NthChildOf(HWND parent, const char* class_name, int n) {
    HWND found = nullptr;
    for (int i = 0; i < n; ++i) {
        found = ::FindWindowExA(parent, found, class_name, nullptr);
        if (found == nullptr)
            return nullptr;
    }
    return found;
}

HWND WriteMailIcon() {
    const HWND toolbar = ::FindWindowExA(::FindWindowA("AOL Frame25", nullptr), nullptr,
                                         "AOL Toolbar", nullptr);
    return NthChildOf(::FindWindowExA(toolbar, nullptr, "_AOL_Toolbar", nullptr), "_AOL_Icon", 2);
}

// The "Write Mail" window once it has its send icon, the fourteenth.
HWND WaitForWriteMail(std::chrono::milliseconds bound) {
    HWND composer = nullptr;
    const bool complete = WaitUntil(
        [&] {
            composer = ::FindWindowExA(MdiArea(), nullptr, "AOL Child", "Write Mail");
            return composer != nullptr && NthChildOf(composer, "_AOL_Icon", 14) != nullptr;
        },
        bound);
    return complete ? composer : nullptr;
}

bool SentClick(HWND control) {
    DWORD_PTR result = 0;
    const auto send = [&](UINT message) {
        return ::SendMessageTimeoutA(control, message, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
    };
    const bool down = send(WM_LBUTTONDOWN);
    return send(WM_LBUTTONUP) && down;
}

// A client that keeps the composer a while after sending takes a second press of send,
// and every press is written: a sender that pressed twice cannot go unseen.
TEST_F(PracticeMailDesk, ASecondPressBeforeTheComposerClosesSendsAgainAndBothAreWritten) {
    client().SignOn("Me");
    ASSERT_EQ(client().Command({"mail-close-after", "60000"}), std::optional<std::intptr_t>(1));
    PostedClick(WriteMailIcon());
    const HWND composer = WaitForWriteMail(10000ms);
    ASSERT_NE(composer, nullptr);
    const HWND send = NthChildOf(composer, "_AOL_Icon", 14);
    ASSERT_TRUE(SentClick(send));
    ASSERT_TRUE(SentClick(send));
    EXPECT_EQ(client().Records("mail_send_icon").size(), 2u);
    EXPECT_EQ(client().Records("mail_sent").size(), 2u);
    EXPECT_TRUE(::IsWindow(composer));

    EXPECT_EQ(client().Command({"mail-close-after", "x"}), std::optional<std::intptr_t>(0));
}

// Without the fault the composer goes with the first press, as before.
TEST_F(PracticeMailDesk, ASentMailsComposerClosesAtOnceByDefault) {
    client().SignOn("Me");
    PostedClick(WriteMailIcon());
    const HWND composer = WaitForWriteMail(10000ms);
    ASSERT_NE(composer, nullptr);
    ASSERT_TRUE(SentClick(NthChildOf(composer, "_AOL_Icon", 14)));
    EXPECT_FALSE(::IsWindow(composer));
    EXPECT_EQ(client().Records("mail_send_icon").size(), 1u);
    EXPECT_EQ(client().Records("mail_sent").size(), 1u);
}

}  // namespace
}  // namespace lumivex::test_support
