/*
 * Checks SplitCommand, which cuts one command into fields at a separator, and SplitScenario, which
 * turns a scenario's text into one field list per command line.
 */
#include "practice-client/command_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumivex::practice {
namespace {

using ::testing::ElementsAre;

TEST(PracticeCommandText, KeepsEmptyFields) {
    // sizeof counts the literal's trailing NUL, so 1 is subtracted. The explicit length keeps the
    // embedded NULs in the view.
    constexpr char kFields[] = "open-room\0Room\0\0Bob";
    EXPECT_THAT(SplitCommand(std::string_view(kFields, sizeof kFields - 1), '\0'),
                ElementsAre("open-room", "Room", "", "Bob"));
    // A trailing separator yields an empty last field, while empty input yields no fields at all.
    EXPECT_THAT(SplitCommand("set-people\t", '\t'), ElementsAre("set-people", ""));
    EXPECT_TRUE(SplitCommand("", '\t').empty());
}

TEST(PracticeCommandText, OneCommandALineSkippingBlanksAndComments) {
    // Lines may end in CRLF or LF. The blank line and the line starting with '#' produce no
    // command, so three remain.
    const auto commands = SplitScenario("# comment\r\nsign-on\tBob\r\n\nreset\nsample");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_THAT(commands[0], ElementsAre("sign-on", "Bob"));
    EXPECT_THAT(commands[1], ElementsAre("reset"));
    EXPECT_THAT(commands[2], ElementsAre("sample"));
}

}  // namespace
}  // namespace lumivex::practice
