#include "chatlink/client_press.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "chatlink/chat_room.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "support/pumping_wait.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::PracticeClientTest;

// The press of these tests: Enter in a chat room's input box, sent; the client writes a
// "chat" record when it says the line. The send bound is short so that a slow press
// outlasts it.
class ClientPress : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        client().SignOn("Some Member");
        client().OpenRoom("Town Square", {"Some Member"});
        input_ = ChatInputBox(LocateChatRoom());
        ASSERT_NE(input_, nullptr);
        ASSERT_TRUE(SendSetText(input_, "hello"));
        old_bound_ = SendBound();
        SetSendBound(300ms);
    }
    void TearDown() override {
        SetSendBound(old_bound_);
        PracticeClientTest::TearDown();
    }
    SendResult Enter() const { return SendToWindow(input_, Message::kChar, 13); }
    // A round trip: whatever the client was busy with is done.
    void Settle() const { ASSERT_TRUE(client().Settle()); }
    std::size_t Said() const { return client().Records("chat").size(); }
    // A look that counts its calls.
    PressLook Look(std::optional<bool> shows) {
        return [this, shows] {
            ++looks_;
            return shows;
        };
    }

    WindowHandle input_ = nullptr;
    std::chrono::milliseconds old_bound_{};
    int looks_ = 0;
};

// How a send is classified: answered; never reached (no window, a program already hung,
// which the window system refuses at once); or taken and still in hand at the bound.
TEST_F(ClientPress, ASendIsAnsweredNeverReachedOrMaybeTaken) {
    const SendResult answered = Enter();
    EXPECT_TRUE(answered.delivered);
    EXPECT_FALSE(answered.maybe_taken);

    const SendResult no_window = SendToWindow(nullptr, Message::kChar, 13);
    EXPECT_FALSE(no_window.delivered);
    EXPECT_FALSE(no_window.maybe_taken);

    ASSERT_TRUE(client().SlowPress("enter", 1500ms));
    const SendResult slow = Enter();
    EXPECT_FALSE(slow.delivered);
    EXPECT_TRUE(slow.maybe_taken);
    Settle();
    EXPECT_EQ(Said(), 2u);  // the slow one was said all the same, once
}

TEST_F(ClientPress, AProgramAlreadyHungIsNeverReached) {
    ASSERT_TRUE(client().Hang(9000ms));
    // The window system calls a program hung once it has not read its messages for a
    // while; wait for that state.
    ASSERT_TRUE(test_support::WaitUntil(
        [&] { return ::IsHungAppWindow(static_cast<HWND>(input_)) != FALSE; }, 8s));
    const SendResult refused = Enter();
    EXPECT_FALSE(refused.delivered);
    EXPECT_FALSE(refused.maybe_taken);
    EXPECT_EQ(SettlePress(refused, input_, WaitLimit{30s}, Look(true)), PressOutcome::kNotDone);
    EXPECT_EQ(looks_, 0);
    ASSERT_EQ(WaitForLaterAnswer(input_, 30s), LaterAnswer::kAnswered);
    Settle();
    EXPECT_EQ(Said(), 0u);  // it never got the Enter
}

// Answered: done, no look. Never reached: not done, no look. Busy past the send bound
// and then answering: what the look shows decides. Still busy at the limit: unknown.
TEST_F(ClientPress, SettlePressDecidesFromTheSendOrTheLook) {
    const struct Case {
        const char* name;
        std::chrono::milliseconds busy;  // 0: not slow
        WaitLimit limit;
        std::optional<bool> shows;
        PressOutcome expected;
        int looks;
    } cases[] = {
        {"answered", 0ms, WaitLimit{30s}, false, PressOutcome::kDone, 0},
        {"late, the look says done", 1500ms, WaitLimit{30s}, true, PressOutcome::kDone, 1},
        {"late, the look says not done", 1500ms, WaitLimit{30s}, false, PressOutcome::kNotDone, 1},
        {"late, the look cannot tell", 1500ms, WaitLimit{30s}, std::nullopt,
         PressOutcome::kUnknown, 1},
        {"still busy at the limit", 4000ms, test_support::kShortLimit, true,
         PressOutcome::kUnknown, 0},
    };
    std::size_t presses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        looks_ = 0;
        if (c.busy > 0ms) ASSERT_TRUE(client().SlowPress("enter", c.busy));
        const SendResult sent = Enter();
        ++presses;
        EXPECT_EQ(SettlePress(sent, input_, c.limit, Look(c.shows)), c.expected);
        EXPECT_EQ(looks_, c.looks);
        ASSERT_TRUE(client().ClearFaults());
        Settle();
        EXPECT_EQ(Said(), presses);  // every press said once: nothing pressed again
    }
    EXPECT_EQ(SettlePress(SendToWindow(nullptr, Message::kChar, 13), nullptr, WaitLimit{30s},
                          Look(true)),
              PressOutcome::kNotDone);
}

}  // namespace
}  // namespace lumivex
