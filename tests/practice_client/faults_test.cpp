/*
 * Switches the practice client's faults on and off through its commands and watches their effects.
 * The faults are a hang, a window that never opens or opens late, and an input box that keeps its
 * text after Enter. It also checks that malformed commands answer 0.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "support/practice_client_fixture.h"
#include "window_probe.h"

namespace lumivex::test_support {
namespace {

using namespace std::chrono_literals;
using PracticeFaults = PracticeClientTest;

// True only if the window's thread handles WM_GETTEXTLENGTH within `bound`. A timeout or a hung
// thread makes SendMessageTimeout return 0.
bool Answers(HWND window, std::chrono::milliseconds bound) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL,
                                 static_cast<UINT>(bound.count()), &result) != 0;
}

TEST_F(PracticeFaults, AHungClientAnswersNothingUntilTheTimeIsUp) {
    HWND room = client().OpenRoom("Town Square");
    // Measured from before the command: the hang starts after it, so the client answers
    // no sooner than 4 s from here however slowly this test goes. The hang is long enough
    // that a busy machine cannot get through the next send before it is over.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client().Hang(4000ms));
    // 150 ms is far inside the 4 s hang, so the input box must not answer.
    EXPECT_FALSE(Answers(InputBox(room), 150ms));
    EXPECT_TRUE(Answers(client().MainWindow(), 20000ms));
    // The total time must reach the hang's length, less a 100 ms margin.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 3900ms);
}

TEST_F(PracticeFaults, NeverOpenLeavesTheDoubleClickWithoutAWindow) {
    HWND room = client().OpenRoom("Town Square", {"Bob"});
    ASSERT_TRUE(client().NeverOpen("member-window"));
    DoubleClickEntry(room, 0);
    // The client's own word that it took the double click and opened nothing.
    const auto held_back = client().WaitForRecord(
        [](const TranscriptRecord& r) { return r.event == "held_back"; }, 10000ms);
    ASSERT_TRUE(held_back.has_value()) << "the double click never reached the client";
    EXPECT_EQ(held_back->Field("action"), "member-window");
    EXPECT_EQ(FindMemberWindow(), nullptr);
    EXPECT_TRUE(client().Records("member_window").empty());

    // After ClearFaults, the same double click opens the member window.
    ASSERT_TRUE(client().ClearFaults());
    DoubleClickEntry(room, 0);
    EXPECT_NE(WaitForMemberWindow(5000ms), nullptr);
}

TEST_F(PracticeFaults, DelayOpenOpensTheWindowLate) {
    HWND room = client().OpenRoom("Town Square", {"Bob"});
    ASSERT_TRUE(client().DelayOpen("member-window", 400ms));
    const auto start = std::chrono::steady_clock::now();
    DoubleClickEntry(room, 0);
    // Within 150 ms of a 400 ms delay, the window must not exist yet.
    EXPECT_EQ(WaitForMemberWindow(150ms), nullptr);
    EXPECT_NE(WaitForMemberWindow(5000ms), nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 390ms);
}

TEST_F(PracticeFaults, KeptInputStillSendsTheLine) {
    HWND room = client().OpenRoom("Town Square");
    ASSERT_TRUE(client().KeepInputAfterEnter());
    TypeLine(room, "stays \xE9");
    EXPECT_EQ(TextOf(InputBox(room)), "stays \xE9");
    ASSERT_EQ(client().Records("chat").size(), 1u);
    EXPECT_EQ(client().Records("chat")[0].Field("text"), "stays \xE9");
}

TEST_F(PracticeFaults, ResetSwitchesFaultsOff) {
    // Two faults set and then switched off by Reset: the input clears again and the member window
    // opens.
    ASSERT_TRUE(client().KeepInputAfterEnter());
    ASSERT_TRUE(client().NeverOpen("member-window"));
    ASSERT_TRUE(client().Reset());
    HWND room = client().OpenRoom("Town Square", {"Bob"});
    TypeLine(room, "gone");
    EXPECT_EQ(TextOf(InputBox(room)), "");
    DoubleClickEntry(room, 0);
    EXPECT_NE(WaitForMemberWindow(5000ms), nullptr);
}

TEST_F(PracticeFaults, MalformedCommandsAreRefused) {
    // Each command is empty, unknown, names an unknown action, has a bad number, a bad flag or a
    // missing field, or names a window that is not open; each must answer 0.
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"no-such-command"},
        {"never-open", "mail-window"},
        {"delay-open", "member-window", "soon"},
        {"hang", "-5"},
        {"keep-input", "yes"},
        {"open-window", "Caption", "ClassWithoutText"},
        {"close-window", "No Such Window"},
        {"sign-on"},
    };
    for (const auto& command : refused) {
        EXPECT_EQ(client().Command(command), std::optional<std::intptr_t>(0))
            << (command.empty() ? "(empty)" : command[0]);
    }
}

}  // namespace
}  // namespace lumivex::test_support
