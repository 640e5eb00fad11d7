// The command line of the room, members and ignore commands.
#include <gtest/gtest.h>

#include "cli/client_command_line_cases.h"

namespace lumivex::cli {
namespace {

using std::chrono::milliseconds;

// -- lets a text starting with a dash be said, and --file - is kept as the literal name "-".
TEST(RoomCommandLine, RoomAndMembers) {
    ExpectEachParsed({
        {{"room", "say", "hi all"}, RoomSay{.text = "hi all"}},
        {{"room", "say", "--", "-x-"}, RoomSay{.text = "-x-"}},
        {{"room", "say", "--file", "lines.txt"}, RoomSay{.file = "lines.txt"}},
        {{"room", "say", "--file", "-"}, RoomSay{.file = "-"}},
        {{"room", "say", "--bold-initials", "ab cd"},
         RoomSay{.text = "ab cd", .bold_initials = true}},
        {{"room", "caption", "--json"}, RoomCaption{}, /*json=*/true},
        {{"members", "list", "--without-me", "--json"},
         MembersList{.without_me = true},
         /*json=*/true},
        {{"members", "count"}, MembersCount{}},
    });
}

// --timeout is given in seconds and may be fractional: 5 becomes 5000 ms and 0.25 becomes 250 ms.
TEST(RoomCommandLine, IgnoreWithTimeouts) {
    // --say unignored sets unignore, and the refusals below show that any other --say text is
    // refused.
    ExpectEachParsed({
        {{"ignore", "index", "3"}, IgnoreIndex{.index = 3}},
        {{"ignore", "name", "Some Member", "--timeout", "5"},
         IgnoreName{.name = "Some Member"},
         /*json=*/false,
         milliseconds(5000)},
        {{"ignore", "first", "bob"}, IgnoreFirst{.part = "bob"}},
        {{"ignore", "first", "bob", "--say", "unignored"},
         IgnoreFirst{.part = "bob", .unignore = true}},
        {{"ignore", "all", "", "--timeout", "0.25", "--json"},
         IgnoreAll{.part = ""},
         /*json=*/true,
         milliseconds(250)},
    });
}

TEST(RoomCommandLine, RefusesWhatCannotBeMeant) {
    // Refused include --timeout at -1, 0 and 86401, --timeout on caption, and say with both TEXT
    // and --file, with neither, or with two words unquoted.
    ExpectEachRefused({
        {"room"},
        {"room", "shout", "x"},
        {"room", "say"},                                  // neither TEXT nor --file
        {"room", "say", "x", "--file", "f"},              // both
        {"room", "say", "--bold-initials", "--file", "f"},
        {"room", "say", "a", "b"},
        {"room", "caption", "--timeout", "3"},            // it does not wait
        {"members", "list", "--dry-run"},
        {"members", "list", "--encoding", "latin9"},
        {"ignore", "index"},
        {"ignore", "index", "-1"},
        {"ignore", "index", "two"},
        {"ignore", "first", "bob", "--say", "hello"},
        {"ignore", "all", "x", "--timeout", "-1"},
        {"ignore", "all", "x", "--timeout", "0"},
        {"ignore", "all", "x", "--timeout", "86401"},
    });
    // A bare group names its commands and points to its help.
    EXPECT_EQ(RefusalOf({"room"}),
              "room needs a command: say, caption (try: lumivex-cli room --help)");
    // Giving both TEXT and --file has its own message, prefixed with the command.
    EXPECT_EQ(RefusalOf({"room", "say", "x", "--file", "f"}),
              "room say: give the TEXT, or --file FILE, not both");
}

}  // namespace
}  // namespace lumivex::cli
