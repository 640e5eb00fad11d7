// The command line of the mail commands.
#include <gtest/gtest.h>

#include "cli/client_command_line_cases.h"

namespace lumivex::cli {
namespace {

// Each case pairs an argv with the expected command value; the optional third and fourth fields
// are the expected --json flag and --timeout.
TEST(MailCommandLine, MailAndItsTexts) {
    // The second case shows that an empty --subject counts as given and parses to the same value
    // as leaving subject unset.
    ExpectEachParsed({
        {{"mail", "send", "--to", "Ann, Bob", "--subject", "hi", "--text", "see you"},
         MailSend{.to = "Ann, Bob", .subject = "hi", .text = {.text = "see you"}}},
        {{"mail", "send", "--to", "Ann", "--subject", "", "--file", "m.txt", "--timeout", "9"},
         MailSend{.to = "Ann", .text = {.file = "m.txt"}}, /*json=*/false, std::chrono::seconds(9)},
        {{"mail", "forward", "--to", "Bob", "--drop-prefix"},
         MailForward{.to = "Bob", .drop_prefix = true}},
        {{"mail", "close", "--timeout", "3"}, MailClose{}, /*json=*/false, std::chrono::seconds(3)},
        {{"mail", "errors", "--json"}, MailErrors{}, /*json=*/true},
    });
}

TEST(MailCommandLine, RefusesWhatCannotBeMeant) {
    // Refused: send without --to or without --subject, send with both texts, forward with no --to,
    // and --timeout on errors, which does not wait.
    ExpectEachRefused({
        {"mail", "send", "--subject", "s"},  // no --to
        {"mail", "send", "--to", "a"},       // no --subject
        {"mail", "send", "--to", "a", "--subject", "s", "--text", "t", "--file", "f"},
        {"mail", "forward"},
        {"mail", "errors", "--timeout", "3"},
    });
    // Forward needs only --to, as its --drop-prefix case shows, but it still refuses both texts at
    // once, with this message.
    EXPECT_EQ(RefusalOf({"mail", "forward", "--to", "a", "--text", "t", "--file", "f"}),
              "give --text or --file, not both");
}

}  // namespace
}  // namespace lumivex::cli
