#include "client/mail/master_account.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "client/mail/master_account_lines.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using test_support::PracticeClientTest;
using test_support::TranscriptRecord;

constexpr WaitLimit kShortLimit{milliseconds(300)};
// What a timed-out call may take beyond its limit (its last look and the closes, on a
// loaded machine), far below the default limit of 30 seconds.
constexpr milliseconds kSlack{2000};

class MasterAccount : public PracticeClientTest {
  protected:
    void SetUp() override {
        PracticeClientTest::SetUp();
        client().SignOn("Me");
        client().OpenRoom("Town Square", {"Me"});
    }
    static int ClosedRecords(const std::string& caption, int expected) {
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
        if (c.answer != nullptr) {
            ASSERT_EQ(client().Command({"parental-answer", c.answer}), 1);
        }
        const auto answer = TestMasterAccount();
        const std::string label = c.answer ? c.answer : "(master)";
        EXPECT_FALSE(answer.timed_out()) << label;
        EXPECT_EQ(answer.value, c.master) << label;
        const auto chats = client().Records("chat");
        ASSERT_EQ(chats.size(), 1u) << label;
        EXPECT_EQ(chats[0].Field("text"), MasterAccountLine(c.master)) << label;
        EXPECT_EQ(client().Records("parental_icon").size(), 1u) << label;
        // The answer window and the parental-controls window, both so captioned.
        EXPECT_EQ(ClosedRecords("Parental Controls", 2), 2) << label;
    }
}

TEST_F(MasterAccount, NotMasterWithoutARoomStillAnswers) {
    client().CloseWindow("Town Square");
    ASSERT_EQ(client().Command({"master-account", "0"}), 1);
    const auto answer = TestMasterAccount();
    EXPECT_FALSE(answer.timed_out());
    EXPECT_FALSE(answer.value);
    EXPECT_TRUE(client().Records("chat").empty());
}

TEST_F(MasterAccount, IconPressedAboutOnceASecondUntilTheAnswerShows) {
    ASSERT_TRUE(client().DelayOpen("parental-answer", milliseconds(1500)));
    const auto answer = TestMasterAccount();
    EXPECT_FALSE(answer.timed_out());
    EXPECT_TRUE(answer.value);
    EXPECT_GE(client().Records("parental_icon").size(), 2u);
}

TEST_F(MasterAccount, EachWaitTimesOutWithinTheLimit) {
    // The answer window never opens, or opens without text.
    const struct {
        const char* fault;
        const char* argument;
    } cases[] = {
        {"never-open", "parental-controls"},
        {"never-open", "parental-answer"},
        {"parental-answer", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(client().Reset());
        client().SignOn("Me");
        client().OpenRoom("Town Square", {"Me"});
        ASSERT_EQ(client().Command({c.fault, c.argument}), 1);
        const auto start = steady_clock::now();
        const auto answer = TestMasterAccount(kShortLimit);
        const std::string label = std::string(c.fault) + " " + c.argument;
        EXPECT_LT(steady_clock::now() - start, kShortLimit.duration + kSlack) << label;
        EXPECT_TRUE(answer.timed_out()) << label;
        EXPECT_FALSE(answer.value);
        EXPECT_TRUE(client().Records("chat").empty()) << label;  // no answer, no line
        if (std::string(c.argument) != "parental-controls") {
            EXPECT_GE(client().Records("parental_icon").size(), 1u);
            EXPECT_EQ(ClosedRecords("Parental Controls", 1), 1) << label;  // what it opened
        }
    }
}

TEST(MasterAccountWithoutClient, TimesOutWithinTheLimit) {
    const auto start = steady_clock::now();
    const auto answer = TestMasterAccount(kShortLimit);
    EXPECT_LT(steady_clock::now() - start, kShortLimit.duration + kSlack);
    EXPECT_TRUE(answer.timed_out());
    EXPECT_FALSE(answer.value);
}

}  // namespace
}  // namespace lumivex
