#include "client/navigation/instant_message_switches.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using std::chrono::milliseconds;
using test_support::PracticeClientTest;

class InstantMessageSwitches : public PracticeClientTest {};

TEST_F(InstantMessageSwitches, EachSendsTheSmileToItsRecipient) {
    client().SignOn("Me");
    const struct {
        std::function<Completion()> run;
        std::string recipient;
    } cases[] = {
        {[] { return InstantMessagesOn(); }, "$IM_ON"},
        {[] { return InstantMessagesOff(); }, "$IM_OFF"},
        {[] { return InstantMessagesOnFor("Some Member"); }, "$IM_ON, Some Member"},
        {[] { return InstantMessagesOffFor("abc"); }, "$IM_OFF, abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.run(), Completion::kCompleted) << c.recipient;
    }
    const auto sent = client().Records("instant_message");
    ASSERT_EQ(sent.size(), 4u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Field("to"), cases[i].recipient);
        EXPECT_EQ(sent[i].Field("text"), "=)");
    }
}

TEST(InstantMessageSwitchesWithoutClient, TimeOut) {
    EXPECT_EQ(InstantMessagesOff(WaitLimit{milliseconds(300)}), Completion::kTimedOut);
}

}  // namespace
}  // namespace lumivex
