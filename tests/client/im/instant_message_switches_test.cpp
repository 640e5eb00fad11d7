#include "client/im/instant_message_switches.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "support/practice_client_fixture.h"
#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using test_support::PracticeClientTest;

class InstantMessageSwitches : public PracticeClientTest {};

TEST_F(InstantMessageSwitches, EachSendsTheSmileToItsRecipient) {
    client().SignOn("Me");
    const struct {
        std::function<ActOutcome()> run;
        std::string recipient;
    } cases[] = {
        {[] { return InstantMessagesOn(); }, "$IM_ON"},
        {[] { return InstantMessagesOff(); }, "$IM_OFF"},
        {[] { return InstantMessagesOnFor("Some Member"); }, "$IM_ON, Some Member"},
        {[] { return InstantMessagesOffFor("abc"); }, "$IM_OFF, abc"},
    };
    std::size_t answered = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.run(), ActOutcome::kDone) << c.recipient;
        // The box's Space is posted: the client takes it a moment after the call.
        ++answered;
        EXPECT_TRUE(client().WaitForRecord([&](const auto&) {
            return client().Records("message_box_answered").size() >= answered;
        })) << c.recipient;
    }
    ASSERT_TRUE(client().Settle());  // a second Space or press would show
    const auto sent = client().Records("instant_message");
    ASSERT_EQ(sent.size(), 4u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Field("to"), cases[i].recipient);
        EXPECT_EQ(sent[i].Field("text"), "=)");
    }
    // Each: the link's Enter and the send icon sent, the client's box answered with a
    // posted Space (the window was gone already).
    const std::vector<std::string> one = {"keyword sent", "instant_message sent",
                                          "message_box_answered posted"};
    std::vector<std::string> all;
    for (int i = 0; i < 4; ++i)
        all.insert(all.end(), one.begin(), one.end());
    EXPECT_EQ(client().Arrivals({"keyword", "instant_message", "message_box_answered", "closed"}),
              all);
}

TEST(InstantMessageSwitchesWithoutClient, NoKeywordBox) {
    EXPECT_EQ(InstantMessagesOff(test_support::kShortLimit), ActOutcome::kNotThere);
}

}  // namespace
}  // namespace lumivex
