// The prefs and account commands on a user's desktop: one press of each icon, and an
// exit status that never says "nothing changed" when it may have.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "cli_desktop_case.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using namespace test_support;

class AccountProgram : public PracticeClientTest {
  protected:
    static std::size_t Count(const std::string& event) {
        SettleClient(client());
        return client().Records(event).size();
    }
};

TEST_F(AccountProgram, EachIconIsPressedOnceAndALateAnswerIsStatusFive) {
    const CliDesktopCase cases[] = {
        {"mail preferences, the dialog opening late",
         [] {
             client().SignOn("Me");
             ASSERT_TRUE(client().DelayOpen("mail-preferences", 2500ms));
         },
         {"prefs", "set-mail"}, kCliDone, "", "",
         [] {
             EXPECT_EQ(Count("mail_icon"), 1u);
             EXPECT_EQ(Count("mail_preferences"), 1u);
         }},
        {"mail preferences, OK busy past the timeout",
         [] {
             client().SignOn("Me");
             ASSERT_TRUE(client().SlowPress("confirm-icon", 9000ms));
         },
         {"prefs", "set-mail", "--timeout", "3"}, kCliUnknown, "",
         "the preferences may have changed",
         [] {
             EXPECT_TRUE(WaitForEvent(client(), "mail_preferences"));
             EXPECT_EQ(Count("mail_preferences"), 1u);
         }},
        {"master account, the answer opening late",
         [] {
             ASSERT_TRUE(client().OpenSample());
             ASSERT_TRUE(client().DelayOpen("parental-answer", 2500ms));
         },
         {"account", "master"}, kCliDone, "master\n", "",
         [] {
             EXPECT_EQ(Count("parental_icon"), 1u);
             EXPECT_EQ(Count("chat"), 1u);
         }},
        {"master account, its line busy past the timeout",
         [] {
             ASSERT_TRUE(client().OpenSample());
             ASSERT_TRUE(client().SlowPress("enter", 9000ms));
         },
         {"account", "master", "--timeout", "3"}, kCliUnknown, "master\n",
         "the room was not told for sure",
         [] {
             EXPECT_TRUE(WaitForEvent(client(), "chat"));
             EXPECT_EQ(Count("parental_icon"), 1u);
             EXPECT_EQ(Count("chat"), 1u);
         }},
    };
    for (const CliDesktopCase& c : cases) RunDesktopCase(client(), c);
}

}  // namespace
}  // namespace lumivex
