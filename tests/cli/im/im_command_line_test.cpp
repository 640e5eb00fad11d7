// The command line of the im commands.
#include <gtest/gtest.h>

#include "cli/client_command_line_cases.h"

namespace lumivex::cli {
namespace {

TEST(ImCommandLine, InstantMessages) {
    ExpectEachParsed({
        {{"im", "send", "Some Member", "are you there?"},
         ImSend{.name = "Some Member", .message = "are you there?"}},
        {{"im", "conversation"}, ImRead{.part = ImPart::kConversation}},
        {{"im", "last", "--json"}, ImRead{.part = ImPart::kLastMessage}, /*json=*/true},
        {{"im", "sender"}, ImRead{.part = ImPart::kSender}},
        {{"im", "buddy-name"}, ImBuddyName{}},
        {{"im", "reply", "back soon"}, ImReply{.text = "back soon"}},
        {{"im", "on"}, ImSwitch{.on = true}},
        {{"im", "off", "--for", "Bob"}, ImSwitch{.on = false, .name = "Bob"}},
    });
}

TEST(ImCommandLine, RefusesWhatCannotBeMeant) {
    ExpectEachRefused({
        {"im", "send", "Bob"},
        {"im", "last", "extra"},
        {"im", "reply"},
        {"im", "on", "--json"},
    });
    EXPECT_EQ(RefusalOf({"im", "shout"}),
              "unknown im command \"shout\" (im commands: send, conversation, last, sender, "
              "buddy-name, reply, on, off)");
}

}  // namespace
}  // namespace lumivex::cli
