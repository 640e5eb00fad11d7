// The keyword commands against a client that does not answer, or answers late: the
// status says whether Enter may have been taken, never that there is no keyword box.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "cli_desktop_case.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using namespace test_support;

class KeywordProgram : public PracticeClientTest {
  protected:
    static std::size_t Typed() {
        SettleClient(client());
        return client().Records("keyword").size();
    }
};

TEST_F(KeywordProgram, ASlowOrHungClientIsStatusFourOrFiveWithOneEnter) {
    const auto hung = [] {
        client().SignOn("Me");
        ASSERT_TRUE(client().Hang(6500ms));
    };
    const auto slow_enter = [] {
        client().SignOn("Me");
        ASSERT_TRUE(client().SlowPress("keyword", 9000ms));
    };
    const CliDesktopCase cases[] = {
        {"keyword go, a hung client", hung, {"keyword", "go", "news"}, kCliTimedOut, "",
         "Enter was not pressed", [] { EXPECT_EQ(Typed(), 0u); }},
        {"keyword link, a hung client", hung, {"keyword", "link", "21", "Town Square"},
         kCliTimedOut, "", "Enter was not pressed", [] { EXPECT_EQ(Typed(), 0u); }},
        {"keyword go, Enter busy past the timeout", slow_enter,
         {"keyword", "go", "--timeout", "1", "news"}, kCliUnknown, "",
         "the client took Enter in the keyword box",
         [] {
             EXPECT_TRUE(WaitForEvent(client(), "keyword"));
             EXPECT_EQ(Typed(), 1u);
         }},
    };
    for (const CliDesktopCase& c : cases) RunDesktopCase(client(), c);
}

}  // namespace
}  // namespace lumivex
