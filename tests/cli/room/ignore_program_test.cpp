// The ignore commands on a user's desktop: one click on the member's own window, and an
// exit status that tells what is known.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cli_desktop_case.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using namespace test_support;

class IgnoreProgram : public PracticeClientTest {
  protected:
    static void Sample() { ASSERT_TRUE(client().OpenSample()); }
    // Each ignore record as "member=state", after the client has settled.
    static std::vector<std::string> Marks() {
        SettleClient(client());
        std::vector<std::string> marks;
        for (const TranscriptRecord& record : client().Records("ignore"))
            marks.push_back(record.Field("member") + "=" + record.Field("ignored"));
        return marks;
    }
};

// `ignore name bob --timeout 1` gives up; Bob's window then opens late. The next
// command's window is the one its own double click opens for its own member.
TEST_F(IgnoreProgram, AWindowLeftByATryThatGaveUpIsNotTakenByTheNext) {
    RunDesktopCase(
        client(),
        {"ignore index 2 after a given-up ignore of Bob",
         [] {
             Sample();
             ASSERT_TRUE(client().DelayOpen("member-window", 1500ms));
             const CliRun first = RunCli({"ignore", "name", "bob", "--timeout", "1"});
             EXPECT_EQ(first.status, std::optional<unsigned long>(kCliTimedOut)) << first.err;
             EXPECT_NE(first.err.find("the mark of \"Bob\" was not clicked"), std::string::npos)
                 << first.err;
         },
         {"ignore", "index", "2"},
         kCliDone,
         "Ann Marie\n",
         "",
         [] {
             ASSERT_TRUE(client().WaitForRecord(
                 [](const TranscriptRecord& r) {
                     return r.event == "member_window" && r.Field("member") == "Bob";
                 },
                 15000ms));
             EXPECT_EQ(Marks(), std::vector<std::string>{"Ann Marie=true"});
             for (const TranscriptRecord& closed : client().Records("closed"))
                 EXPECT_NE(closed.Field("caption"), "Bob");
         }});
}

// A click the client took and did not show done within --timeout is status 5, and is
// never made twice.
TEST_F(IgnoreProgram, AClickNotYetShownIsStatusFiveAndIsMadeOnce) {
    const auto one_mark = [] {
        EXPECT_TRUE(WaitForEvent(client(), "ignore"));
        EXPECT_EQ(Marks(), std::vector<std::string>{"Bob=true"});
        EXPECT_LE(client().Records("mark_click").size(), 1u);
    };
    const CliDesktopCase cases[] = {
        {"a mark shown after the timeout",
         [] {
             Sample();
             ASSERT_EQ(client().Command({"late-mark", "4000"}), std::optional<std::intptr_t>(1));
         },
         {"ignore", "name", "bob", "--timeout", "2"}, kCliUnknown, "", "that mark may still turn",
         one_mark},
        {"a click the client is busy with past the timeout",
         [] {
             Sample();
             ASSERT_TRUE(client().SlowPress("check-box", 9000ms));
         },
         {"ignore", "name", "bob", "--timeout", "1"}, kCliUnknown, "", "that mark may still turn",
         one_mark},
        {"an announcement the client did not answer",
         [] {
             Sample();
             ASSERT_TRUE(client().SlowPress("enter", 9000ms));
         },
         {"ignore", "first", "bob", "--timeout", "3"}, kCliUnknown, "",
         "the mark of Bob was toggled, but the announcement",
         [] {
             EXPECT_TRUE(WaitForEvent(client(), "chat"));
             EXPECT_EQ(Marks(), std::vector<std::string>{"Bob=true"});
             EXPECT_EQ(client().Records("chat").size(), 1u);
         }},
    };
    for (const CliDesktopCase& c : cases) RunDesktopCase(client(), c);
}

}  // namespace
}  // namespace lumivex
