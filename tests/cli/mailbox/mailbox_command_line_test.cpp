// The command line of the mailbox commands.
#include <gtest/gtest.h>

#include "cli/client_command_line_cases.h"

namespace lumivex::cli {
namespace {

// Each case gives an argv and its expected mailbox value, then --json and --timeout where the case
// sets them.
TEST(MailboxCommandLine, PagesAndSavedMail) {
    // delete takes --saved, as in the "delete 3 --saved" case, while the refusals below show it
    // takes no --page above 1.
    ExpectEachParsed({
        {{"mailbox", "count"}, MailboxCount{}},
        {{"mailbox", "count", "--page", "3"}, MailboxCount{.list = {.page = 3}}},
        {{"mailbox", "list", "--saved", "--json"},
         MailboxList{.list = {.saved = true}},
         /*json=*/true},
        {{"mailbox", "read", "4", "--page", "2"}, MailboxRead{.list = {.page = 2}, .row = 4}},
        {{"mailbox", "open", "0", "--saved"}, MailboxOpen{.list = {.saved = true}}},
        {{"mailbox", "delete", "7"}, MailboxDelete{.row = 7}},
        {{"mailbox", "delete", "3", "--saved"}, MailboxDelete{.list = {.saved = true}, .row = 3}},
        // Reading the list waits for a busy client, within --timeout.
        {{"mailbox", "count", "--timeout", "2"}, MailboxCount{}, /*json=*/false,
         std::chrono::seconds(2)},
        {{"mailbox", "delete", "1", "--timeout", "2"}, MailboxDelete{.row = 1}, /*json=*/false,
         std::chrono::seconds(2)},
    });
}

// Each sweep parses to one MailboxSweep whose kind names the sweep; name is the sender, and is
// left unset for delete-duplicates.
TEST(MailboxCommandLine, Sweeps) {
    ExpectEachParsed({
        {{"mailbox", "delete-from", "Spammer", "--dry-run"},
         MailboxSweep{.kind = MailSweepKind::kDeleteFrom, .name = "Spammer", .dry_run = true}},
        {{"mailbox", "keep-only-from", "Ann", "--timeout", "120", "--json"},
         MailboxSweep{.kind = MailSweepKind::kKeepOnlyFrom, .name = "Ann"},
         /*json=*/true,
         std::chrono::seconds(120)},
        {{"mailbox", "delete-duplicates", "--saved", "--dry-run"},
         MailboxSweep{
             .kind = MailSweepKind::kDeleteDuplicates, .list = {.saved = true}, .dry_run = true}},
    });
}

// --page is refused for count at 0 and 4 but accepted at 3 and, for read, at 2.
TEST(MailboxCommandLine, RefusesWhatCannotBeMeant) {
    // --saved is refused for delete-from but accepted for delete-duplicates, and delete-duplicates
    // takes no name.
    ExpectEachRefused({
        {"mailbox", "count", "--page", "4"},
        {"mailbox", "count", "--page", "0"},
        {"mailbox", "list", "--page", "2", "--saved"},
        {"mailbox", "read"},
        {"mailbox", "read", "-2"},
        {"mailbox", "delete", "1", "--page", "2"},   // deleting is on page 1
        {"mailbox", "delete-from"},
        {"mailbox", "delete-from", "x", "--saved"},  // the sender sweeps: page 1
        {"mailbox", "delete-duplicates", "x"},
        {"mailbox", "count", "--dry-run"},
    });
    // The message for giving both --page and --saved is pinned exactly.
    EXPECT_EQ(RefusalOf({"mailbox", "list", "--page", "2", "--saved"}),
              "give --page or --saved, not both");
}

}  // namespace
}  // namespace lumivex::cli
