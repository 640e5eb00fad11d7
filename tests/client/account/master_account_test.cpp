/*
 * Exercises the master-account check against the practice client. TestMasterAccount reaches the
 * parental-controls window through a keyword, presses its icon once, reads the answer window, and
 * tells the open room the matching line. It returns the outcome, whether the account is master,
 * and the chat line's outcome. The looping cases reset the client, sign on and open "Town Square",
 * then inspect the transcript for the chat, the icon press and the windows closed. Time limits are
 * checked against the limit plus kGiveUpMargin.
 */
#include "client/account/master_account.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "client/account/master_account_lines.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using std::chrono::milliseconds;
using test_support::kAtOnce;
using test_support::kGiveUpMargin;
using test_support::kLaterWaitLimit;
using test_support::kLongLimit;
using test_support::kShortLimit;
using test_support::PracticeClientTest;
using test_support::Stopwatch;
using test_support::TranscriptRecord;

class MasterAccount : public PracticeClientTest {
  protected:
    // Every test starts signed on with a room open, so the line has somewhere to go; the looping
    // tests redo this after each Reset.
    void SetUp() override {
        PracticeClientTest::SetUp();
        client().SignOn("Me");
        client().OpenRoom("Town Square", {"Me"});
    }
    // Waits until at least expected closes of windows with this caption are recorded, then counts
    // them again. A result below expected means the wait ran out, and the count can also exceed
    // expected.
    static int ClosedRecords(const std::string& caption, int expected) {
        // The record passed in is ignored, and the whole "closed" transcript is recounted on each
        // check.
        client().WaitForRecord([&](const TranscriptRecord&) {
            int closed = 0;
            for (const auto& record : client().Records("closed"))
                closed += record.Field("caption") == caption ? 1 : 0;
            return closed >= expected;
        });
        int closed = 0;
        for (const auto& record : client().Records("closed"))
            closed += record.Field("caption") == caption ? 1 : 0;
        return closed;
    }
};

TEST_F(MasterAccount, AnswerTextDecidesAndTheRoomIsTold) {
    const struct {
        const char* answer;  // nullptr: the client's own for the master screen name
        bool master;
    } cases[] = {
        {nullptr, true},
        {"Set Parental Controls\r\n", true},
        {"Set Parental\r\nControls", false},  // no space put in for the break
        {"set parental controls", false},
        {"Only the master screen name can change Parental Controls.", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        client().OpenRoom("Town Square", {"Me"});
        // Without the parental-answer command, the client shows its own master answer; with it,
        // the given text is shown instead, and the command must return 1.
        if (c.answer != nullptr) {
            ASSERT_EQ(client().Command({"parental-answer", c.answer}), 1);
        }
        const auto answer = TestMasterAccount();
        const std::string label = c.answer ? c.answer : "(master)";
        EXPECT_EQ(answer.outcome, ActOutcome::kDone) << label;
        EXPECT_EQ(answer.master, c.master) << label;
        // With a room open, the line is sent whether or not the answer was master.
        EXPECT_EQ(answer.told, std::optional<ChatLineOutcome>(ChatLineOutcome::kSent)) << label;
        ASSERT_TRUE(client().Settle());  // a second click, posted, would show
        const auto chats = client().Records("chat");
        ASSERT_EQ(chats.size(), 1u) << label;
        // The single chat line is exactly the byte string MasterAccountLine builds for the decided
        // answer.
        EXPECT_EQ(chats[0].Field("text"), MasterAccountLine(c.master)) << label;
        EXPECT_EQ(client().Records("parental_icon").size(), 1u) << label;
        // The answer window and the parental-controls window, both so captioned.
        EXPECT_EQ(ClosedRecords("Parental Controls", 2), 2) << label;
        // The link's Enter and the chat line are sent; the icon's click and the closes are
        // posted (the answer holds a sent click until it closes).
        EXPECT_EQ(client().Arrivals({"keyword", "parental_icon", "chat", "closed"}),
                  (std::vector<std::string>{"keyword sent", "parental_icon posted", "chat sent",
                                            "closed posted", "closed posted"}))
            << label;
    }
}

// With the room closed first, the answer is still read and reported, but told is kNoRoom and no
// chat record appears.
TEST_F(MasterAccount, NotMasterWithoutARoomStillAnswers) {
    client().CloseWindow("Town Square");
    // The "master-account" command with "0" makes the client's own answer the non-master one, as
    // answer.master confirms.
    ASSERT_EQ(client().Command({"master-account", "0"}), 1);
    const auto answer = TestMasterAccount();
    EXPECT_EQ(answer.outcome, ActOutcome::kDone);
    EXPECT_FALSE(answer.master);
    EXPECT_EQ(answer.told, std::optional<ChatLineOutcome>(ChatLineOutcome::kNoRoom));
    ASSERT_TRUE(client().Settle());
    EXPECT_TRUE(client().Records("chat").empty());
}

// The icon is pressed once and the answer that opens after it is read, however late it
// comes within the limit; the line's outcome is the operation's too.
TEST_F(MasterAccount, TheIconIsPressedOnceAndTheLineReported) {
    using namespace std::chrono_literals;
    // The send bound is saved and put back after each case, because the slow case lowers it to 500
    // ms.
    const auto old_bound = SendBound();
    const struct {
        std::string title;
        std::function<void()> arrange;  // signed on, a room open
        WaitLimit limit;
        ChatLineOutcome told;
    } cases[] = {
        {"an answer that opens a while after the press",
         [] { ASSERT_TRUE(client().DelayOpen("parental-answer", 2500ms)); }, WaitLimit{15000ms},
         ChatLineOutcome::kSent},
        {"a client busy with the line past the limit",
         [] {
             // A 500 ms send bound against a 4000 ms Enter makes the line's send give up, so told
             // is kUnknown while the operation itself is still kDone.
             SetSendBound(500ms);
             ASSERT_TRUE(client().SlowPress("enter", 4000ms));
         },
         WaitLimit{3000ms}, ChatLineOutcome::kUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        client().OpenRoom("Town Square", {"Me"});
        c.arrange();
        const auto answer = TestMasterAccount(c.limit);
        SetSendBound(old_bound);
        EXPECT_EQ(answer.outcome, ActOutcome::kDone);
        EXPECT_TRUE(answer.master);
        EXPECT_EQ(answer.told, std::optional<ChatLineOutcome>(c.told));
        // The slow client writes its chat record late, so the test waits up to 10 s for it before
        // counting closes and records.
        EXPECT_TRUE(client().WaitForRecord(
            [](const TranscriptRecord& r) { return r.event == "chat"; }, 10000ms));
        EXPECT_EQ(ClosedRecords("Parental Controls", 2), 2);
        ASSERT_TRUE(client().Settle());
        // Only one posted icon press arrives, even when the answer opens 2500 ms after the press.
        EXPECT_EQ(client().Arrivals({"parental_icon"}),
                  std::vector<std::string>{"parental_icon posted"});
        EXPECT_EQ(client().Records("chat").size(), 1u);
    }
}

TEST_F(MasterAccount, EachWaitTimesOutWithinTheLimit) {
    // The answer window never opens, or opens without text.
    const struct {
        const char* fault;
        const char* argument;
        WaitLimit limit;
    } cases[] = {
        {"never-open", "parental-controls", kShortLimit},
        {"never-open", "parental-answer", kLaterWaitLimit},
        {"parental-answer", "", kLaterWaitLimit},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        client().OpenRoom("Town Square", {"Me"});
        // Each fault is set up with a client command; the empty "parental-answer" text makes the
        // answer window open with no text.
        ASSERT_EQ(client().Command({c.fault, c.argument}), 1);
        const Stopwatch stopwatch;
        const auto answer = TestMasterAccount(c.limit);
        const std::string label = std::string(c.fault) + " " + c.argument;
        EXPECT_LT(stopwatch.Elapsed(), c.limit.duration + kGiveUpMargin) << label;
        EXPECT_EQ(answer.outcome, ActOutcome::kNoAnswer) << label;
        // A timed-out answer is never reported as master, and no line goes to the room.
        EXPECT_FALSE(answer.master);
        ASSERT_TRUE(client().Settle());  // a second click, posted, would show
        EXPECT_TRUE(client().Records("chat").empty()) << label;  // no answer, no line
        // When the parental-controls window itself never opens, there is no icon to press and
        // nothing of the operation's to close, so these checks are skipped.
        if (std::string(c.argument) != "parental-controls") {
            EXPECT_EQ(client().Records("parental_icon").size(), 1u) << label;
            EXPECT_EQ(ClosedRecords("Parental Controls", 1), 1) << label;  // what it opened
        }
    }
}

// Without a client, the call returns kNotThere rather than kNoAnswer, and it does so without
// waiting out kLongLimit.
TEST(MasterAccountWithoutClient, TimesOutAtOnce) {
    const Stopwatch stopwatch;
    const auto answer = TestMasterAccount(kLongLimit);
    EXPECT_LT(stopwatch.Elapsed(), kAtOnce);
    EXPECT_EQ(answer.outcome, ActOutcome::kNotThere);
    EXPECT_FALSE(answer.master);
}

}  // namespace
}  // namespace lumivex
