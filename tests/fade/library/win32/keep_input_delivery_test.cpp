#include "fade/library/win32/keep_input_delivery.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>

#include "chatlink/chat_room.h"
#include "platform/message_pump.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "util/window_text.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;

class KeepInputDelivery : public test_support::PracticeClientTest {
  protected:
    void SetUp() override {
        test_support::PracticeClientTest::SetUp();
        client().SignOn("Some Member");
        room_ = client().OpenRoom("Town Square", {"Some Member"});
        ASSERT_NE(room_, nullptr);
    }
    // What the user has typed and not sent.
    void TypeIntoInputBox(std::string_view text) { SendSetText(ChatInputBox(room_), text); }
    std::string InputBoxText() { return ReadControlText(ChatInputBox(room_)); }
    std::vector<std::string> SentLines() {
        std::vector<std::string> lines;
        for (const auto& record : client().Records("chat"))
            lines.push_back(record.Field("text"));
        return lines;
    }
    WindowHandle room_ = nullptr;
};

TEST_F(KeepInputDelivery, HalfTypedInputSurvivesTheLine) {
    TypeIntoInputBox("hel");
    const auto result = SendChatLineKeepInput("hi");
    EXPECT_EQ(result.value, ChatLineOutcome::kSent);
    EXPECT_FALSE(result.timed_out());
    EXPECT_EQ(SentLines(), std::vector<std::string>{"hi"});
    EXPECT_EQ(InputBoxText(), "hel");
}

TEST_F(KeepInputDelivery, EmptyInputBoxStaysEmpty) {
    const auto result = SendChatLineKeepInput("<Font Color=#FF0000>\xE9t\xE9");
    EXPECT_EQ(result.value, ChatLineOutcome::kSent);
    EXPECT_EQ(SentLines(), std::vector<std::string>{"<Font Color=#FF0000>\xE9t\xE9"});
    EXPECT_EQ(InputBoxText(), "");
}

TEST_F(KeepInputDelivery, BoldLineWrapsTheLineAndKeepsTheInput) {
    TypeIntoInputBox("still typing");
    EXPECT_EQ(SendBoldChatLine("loud").value, ChatLineOutcome::kSent);
    EXPECT_EQ(SendBoldChatLine("").value, ChatLineOutcome::kSent);
    EXPECT_EQ(SentLines(), (std::vector<std::string>{"<b>loud</b>", "<b></b>"}));
    EXPECT_EQ(InputBoxText(), "still typing");
}

TEST_F(KeepInputDelivery, NoRoomSendsNothingAndSaysSo) {
    client().CloseWindow("Town Square");
    const auto result = SendChatLineKeepInput("lost");
    EXPECT_EQ(result.value, ChatLineOutcome::kNoRoom);
    EXPECT_FALSE(result.timed_out());
    EXPECT_TRUE(client().Records("chat").empty());
}

// CPU time this thread has used, in seconds.
double ThreadCpuSeconds() {
    FILETIME created, exited, kernel, user;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

TEST_F(KeepInputDelivery, AClientThatKeepsTheLineTimesOutRestingAndInputComesBack) {
    client().KeepInputAfterEnter();
    TypeIntoInputBox("hel");
    const auto started = std::chrono::steady_clock::now();
    const double cpu_before = ThreadCpuSeconds();
    const auto result = SendChatLineKeepInput("hi", WaitLimit{1000ms});
    const double cpu_used = ThreadCpuSeconds() - cpu_before;
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(result.value, ChatLineOutcome::kSent);
    EXPECT_TRUE(result.timed_out());
    EXPECT_GE(took, 1000ms);
    EXPECT_LT(took, 5000ms);
    // A wait that looked at the box without resting used about 0.25 s of this thread's
    // time per second here (the rest goes in the client's answers); resting uses next to none.
    EXPECT_LT(cpu_used, 0.1) << "the wait must rest in the message queue, not spin";
    EXPECT_EQ(SentLines(), std::vector<std::string>{"hi"});
    EXPECT_EQ(InputBoxText(), "hel");  // put back over the line the client kept
}

// The client is slow or stops answering: the user's typing is never lost and a line is
// never sent twice.
class KeepInputWithABusyClient : public KeepInputDelivery {
  protected:
    void SetUp() override {
        KeepInputDelivery::SetUp();
        old_bound_ = SendBound();
        SetSendBound(500ms);
    }
    void TearDown() override {
        SetSendBound(old_bound_);
        KeepInputDelivery::TearDown();
    }
    // Waits (bounded) until the client answers again and the box shows `text`.
    bool InputBoxComesToRead(std::string_view text) {
        const Deadline deadline(WaitLimit{30s});
        while (InputBoxText() != text) {
            if (deadline.expired()) return false;
            RestInMessageQueue(0.05);
        }
        return true;
    }
    std::chrono::milliseconds old_bound_{};
};

TEST_F(KeepInputWithABusyClient, ASlowEnterSendsTheLineOnceAndTheInputComesBack) {
    TypeIntoInputBox("hel");
    ASSERT_TRUE(client().SlowPress("enter", 2000ms));
    const auto result = SendChatLineKeepInput("slow but sure", WaitLimit{30s});
    EXPECT_EQ(result.value, ChatLineOutcome::kSent);
    EXPECT_EQ(SentLines(), std::vector<std::string>{"slow but sure"});
    EXPECT_EQ(InputBoxText(), "hel");
}

TEST_F(KeepInputWithABusyClient, AnUnansweredEnterIsUnknownAndTheInputStillComesBack) {
    TypeIntoInputBox("hel");
    ASSERT_TRUE(client().SlowPress("enter", 3000ms));
    std::string unrestored;
    const auto result = SendChatLineKeepInput("maybe", WaitLimit{300ms}, &unrestored);
    EXPECT_EQ(result.value, ChatLineOutcome::kUnknown);
    ASSERT_TRUE(client().WaitForRecord([](const auto& r) { return r.event == "chat"; }, 30s));
    // Put back once the client answered, or handed to the caller: never simply gone.
    if (unrestored.empty()) {
        EXPECT_TRUE(InputBoxComesToRead("hel")) << InputBoxText();
    } else {
        EXPECT_EQ(unrestored, "hel");
    }
    EXPECT_EQ(SentLines(), std::vector<std::string>{"maybe"});
}

TEST_F(KeepInputWithABusyClient, AClientBusyALittleLongerGetsTheInputBack) {
    TypeIntoInputBox("hel");
    ASSERT_TRUE(client().SlowPress("enter", 700ms));  // past the bound, within one more
    std::string unrestored;
    const auto result = SendChatLineKeepInput("maybe", WaitLimit{100ms}, &unrestored);
    // The limit ran out before the client answered; the input waited a send bound longer.
    EXPECT_EQ(result.value, ChatLineOutcome::kUnknown);
    EXPECT_EQ(unrestored, "");
    EXPECT_EQ(InputBoxText(), "hel");
    EXPECT_EQ(SentLines(), std::vector<std::string>{"maybe"});
}

TEST_F(KeepInputWithABusyClient, AnUnreadableBoxIsNotTouched) {
    TypeIntoInputBox("half a thought");
    ASSERT_TRUE(client().Hang(2000ms));  // the read of the box is not answered
    const auto result = SendChatLineKeepInput("must not replace it");
    EXPECT_EQ(result.value, ChatLineOutcome::kNotTaken);
    EXPECT_TRUE(InputBoxComesToRead("half a thought")) << InputBoxText();
    EXPECT_TRUE(SentLines().empty());
}

// The user goes on typing in the room's input box while the client handles the line. What
// they typed is never written over: the box is left as they left it and the text saved
// before the send is handed back. Put back into a box the client left as it leaves it
// after Enter, the saved text has the caret after it.
TEST_F(KeepInputWithABusyClient, TypingDuringTheSendIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::chrono::milliseconds slow_enter;  // 0: the client answers Enter at once
        bool keep_input;                       // the client keeps the line after Enter
        const char* typed;                     // keys pressed while the client was busy
        ChatLineOutcome outcome;
        std::string box_after;
        std::string handed_back;
    };
    const std::string line = "slow but sure";
    const Case cases[] = {
        {"typed on during a slow Enter", 2000ms, false, "lo", ChatLineOutcome::kSent, "lo",
         "hel"},
        {"typed it all during a slow Enter", 2000ms, false, "hello", ChatLineOutcome::kSent,
         "hello", "hel"},
        {"typed during a quick Enter", 0ms, false, "lo", ChatLineOutcome::kSent, "lo", "hel"},
        {"nothing typed during a slow Enter", 2000ms, false, "", ChatLineOutcome::kSent, "hel",
         ""},
        // Our line still in the box after a late answer proves nothing here: not "not said".
        {"typed behind the line a slow client kept", 2000ms, true, "lo",
         ChatLineOutcome::kUnknown, line + "lo", "hel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(client().Reset());
        client().SignOn("Some Member");
        room_ = client().OpenRoom("Town Square", {"Some Member"});
        ASSERT_NE(room_, nullptr);
        if (c.slow_enter.count() != 0) {
            ASSERT_TRUE(client().SlowPress("enter", c.slow_enter));
        }
        if (c.keep_input) client().KeepInputAfterEnter();
        if (*c.typed != '\0') {
            ASSERT_TRUE(client().Command({"type-during-enter", c.typed}));
        }
        TypeIntoInputBox("hel");

        std::string handed_back;
        const auto result = SendChatLineKeepInput(line, WaitLimit{10s}, &handed_back);
        EXPECT_EQ(result.value, c.outcome);
        EXPECT_FALSE(result.timed_out());
        EXPECT_EQ(handed_back, c.handed_back);
        // Settled: reading the box is a round trip through the client's thread.
        EXPECT_EQ(InputBoxText(), c.box_after);
        EXPECT_EQ(SentLines(), std::vector<std::string>{line});
        if (c.handed_back.empty()) {
            const LRESULT selection = ::SendMessageA(ChatInputBox(room_), EM_GETSEL, 0, 0);
            EXPECT_EQ(LOWORD(selection), 3);  // the caret after "hel"
            EXPECT_EQ(HIWORD(selection), 3);
        }
    }
}

}  // namespace
}  // namespace lumivex
