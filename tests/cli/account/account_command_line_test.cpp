// The command line of the profile, prefs, account and transfer commands.
#include <gtest/gtest.h>

#include "cli/client_command_line_cases.h"

namespace lumivex::cli {
namespace {

TEST(AccountCommandLine, ProfilePrefsAccountTransfer) {
    ExpectEachParsed({
        {{"profile", "read", "Some Member", "--json"},
         ProfileRead{.name = "Some Member"},
         /*json=*/true},
        {{"prefs", "set-mail", "--timeout", "4"},
         PrefsSetMail{},
         /*json=*/false,
         std::chrono::seconds(4)},
        {{"account", "name"}, AccountName{}},
        {{"account", "master", "--json"}, AccountMaster{}, /*json=*/true},
        {{"transfer", "status"}, TransferStatus{}},
    });
}

TEST(AccountCommandLine, RefusesWhatCannotBeMeant) {
    ExpectEachRefused({
        {"profile", "read"},
        {"prefs", "set-mail", "now"},
        {"account", "master", "--timeout", "x"},
        {"account", "name", "--timeout", "3"},
        {"transfer"},
    });
}

}  // namespace
}  // namespace lumivex::cli
