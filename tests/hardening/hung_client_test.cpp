// A client that stops answering never freezes lumivex.exe: a press of send gives up
// within the send bound, and the main window answers messages all the while.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/form_layouts.h"
#include "lumivex_program.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test_support::LumivexProgram;

// lumivex.exe's send bound, and what a press may take beyond it (the fade, finding the
// room, a busy machine).
constexpr auto kSendBound = 5s;
constexpr auto kMargin = 2s;
// How long the window may take to answer while a send waits on the client: far below
// the send bound, which a window that stopped pumping during the send would reach.
constexpr auto kAnswerBound = 2500ms;

long long Milliseconds(Clock::duration elapsed) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

class HungClient : public test_support::PracticeClientTest {};

TEST_F(HungClient, SendGivesUpWithinTheBoundAndTheMainWindowKeepsAnswering) {
    client().SignOn("Steady Hand");
    ASSERT_NE(client().OpenRoom("Town Square", {"Steady Hand", "Bob"}), nullptr);
    const auto program = LumivexProgram::Start();
    ASSERT_NE(program, nullptr);
    test_support::PostClick(program->Splash());
    const HWND form = program->WaitForMainWindow(10s);
    ASSERT_NE(form, nullptr);
    const HWND text_box = ::GetDlgItem(form, Form1ControlId(kTextBoxName));
    const HWND button = ::GetDlgItem(form, Form1ControlId(kDefaultButtonName));
    ASSERT_NE(text_box, nullptr);
    ASSERT_NE(button, nullptr);
    test_support::WriteText(text_box, "a line for a hung room");

    // The client answers the command and stops answering at once.
    ASSERT_TRUE(client().Hang(kSendBound + kMargin + 2s));

    // The press, from a thread of its own: it returns when lumivex.exe's handler is done.
    std::atomic<bool> pressed{false};
    Clock::duration press_took{};
    std::thread press([&] {
        const auto start = Clock::now();
        DWORD_PTR answer = 0;
        ::SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, 30000, &answer);
        press_took = Clock::now() - start;
        pressed = true;
    });
    // Meanwhile the main window must answer, every time and quickly.
    Clock::duration slowest_answer{};
    int unanswered = 0;
    while (!pressed) {
        const auto start = Clock::now();
        DWORD_PTR answer = 0;
        if (!::SendMessageTimeoutA(form, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer))
            ++unanswered;
        slowest_answer = std::max(slowest_answer, Clock::now() - start);
        ::Sleep(50);
    }
    press.join();

    EXPECT_LT(press_took, kSendBound + kMargin)
        << std::chrono::duration<double>(press_took).count() << " s";
    EXPECT_EQ(unanswered, 0);
    EXPECT_LT(slowest_answer, kAnswerBound)
        << std::chrono::duration<double>(slowest_answer).count() << " s";
    EXPECT_TRUE(program->Running());
    // The line the client did not take stays in the box, for the user to send again.
    EXPECT_EQ(test_support::ReadText(text_box), "a line for a hung room");
    RecordProperty("press_ms", static_cast<int>(Milliseconds(press_took)));
    RecordProperty("slowest_answer_ms", static_cast<int>(Milliseconds(slowest_answer)));
}

}  // namespace
}  // namespace lumivex
