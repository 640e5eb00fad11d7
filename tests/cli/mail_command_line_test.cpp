// The command line of the mail, mailbox, profile, prefs, account and transfer commands.
#include <gtest/gtest.h>

#include <functional>

#include "cli_options.h"
#include "client_request_text.h"

namespace lumivex::cli {
namespace {

using Arguments = std::vector<std::string>;
using A = ClientAction;

// expect edits a default ClientRequest; an empty function leaves the default with only action and
// command set.
struct MailCase {
    Arguments arguments;
    ClientAction action;
    std::function<void(ClientRequest&)> expect;  // changes to a default request
};

// Builds the expected request from defaults, with command set to the first two arguments joined by
// a space, e.g. "mail send", then applies expect. Both sides go through DescribeRequest, so a
// mismatch shows as text.
void ExpectEachParsed(const std::vector<MailCase>& cases) {
    for (const MailCase& c : cases) {
        const ParseResult parsed = ParseArguments(c.arguments);
        // Stops at the first argv that fails to parse, printing its command and the parser's
        // error.
        ASSERT_TRUE(parsed.options) << c.arguments[0] << " " << c.arguments[1] << ": "
                                    << parsed.error;
        ClientRequest expected;
        expected.action = c.action;
        expected.command = c.arguments[0] + " " + c.arguments[1];
        // Cases given {} skip this and expect the bare default.
        if (c.expect) c.expect(expected);
        EXPECT_EQ(DescribeRequest(parsed.options->client), DescribeRequest(expected));
    }
}

TEST(MailCommandLine, MailAndItsTexts) {
    ExpectEachParsed({
        {{"mail", "send", "--to", "Ann, Bob", "--subject", "hi", "--text", "see you"},
         A::kMailSend,
         [](auto& r) {
             r.recipient = "Ann, Bob";
             r.subject = "hi";
             r.text = "see you";
         }},
        {{"mail", "send", "--to", "Ann", "--subject", "", "--file", "m.txt", "--timeout", "9"},
         A::kMailSend,
         [](auto& r) {
             r.recipient = "Ann";
             r.file = "m.txt";
             r.limit.duration = std::chrono::seconds(9);
         }},
        {{"mail", "forward", "--to", "Bob", "--drop-prefix"}, A::kMailForward,
         [](auto& r) {
             r.recipient = "Bob";
             r.drop_prefix = true;
         }},
        {{"mail", "close", "--timeout", "3"}, A::kMailClose,
         [](auto& r) { r.limit.duration = std::chrono::seconds(3); }},
        {{"mail", "errors", "--json"}, A::kMailErrors, [](auto& r) { r.json = true; }},
    });
}

TEST(MailCommandLine, MailboxListsPagesAndSavedMail) {
    ExpectEachParsed({
        {{"mailbox", "count"}, A::kMailboxCount, {}},
        {{"mailbox", "count", "--page", "3"}, A::kMailboxCount, [](auto& r) { r.list.page = 3; }},
        {{"mailbox", "list", "--saved", "--json"}, A::kMailboxList,
         [](auto& r) { r.list.saved = r.json = true; }},
        {{"mailbox", "read", "4", "--page", "2"}, A::kMailboxRead,
         [](auto& r) {
             r.number = 4;
             r.list.page = 2;
         }},
        {{"mailbox", "open", "0", "--saved"}, A::kMailboxOpen, [](auto& r) { r.list.saved = true; }},
        {{"mailbox", "delete", "7"}, A::kMailboxDelete, [](auto& r) { r.number = 7; }},
        {{"mailbox", "delete-from", "Spammer", "--dry-run"}, A::kMailboxDeleteFrom,
         [](auto& r) {
             // The sender's name goes into text, as do keep-only-from's sender and profile read's
             // member name.
             r.text = "Spammer";
             r.dry_run = true;
         }},
        {{"mailbox", "keep-only-from", "Ann", "--timeout", "120", "--json"},
         A::kMailboxKeepOnlyFrom,
         [](auto& r) {
             r.text = "Ann";
             // --timeout 120 parses to a limit of 120 seconds.
             r.limit.duration = std::chrono::seconds(120);
             r.json = true;
         }},
        {{"mailbox", "delete-duplicates", "--saved", "--dry-run"}, A::kMailboxDeleteDuplicates,
         [](auto& r) { r.list.saved = r.dry_run = true; }},
    });
}

// Commands given no options expect the default request apart from action and command.
TEST(MailCommandLine, ProfilePrefsAccountTransfer) {
    ExpectEachParsed({
        {{"profile", "read", "Some Member", "--json"}, A::kProfileRead,
         [](auto& r) {
             r.text = "Some Member";
             r.json = true;
         }},
        {{"prefs", "set-mail", "--timeout", "4"}, A::kPrefsSetMail,
         [](auto& r) { r.limit.duration = std::chrono::seconds(4); }},
        {{"account", "name"}, A::kAccountName, {}},
        {{"account", "master", "--json"}, A::kAccountMaster, [](auto& r) { r.json = true; }},
        {{"transfer", "status"}, A::kTransferStatus, {}},
        {{"client", "tree"}, A::kClientTree, {}},
        {{"client", "tree", "--json"}, A::kClientTree, [](auto& r) { r.json = true; }},
    });
}

TEST(MailCommandLine, RefusesWhatCannotBeMeant) {
    // Each argv must fail to parse; some are refused only for the option combination, such as
    // --page with --saved, or --page 2 on delete.
    const std::vector<Arguments> bad = {
        {"mail", "send", "--subject", "s"},                       // no --to
        {"mail", "send", "--to", "a"},                            // no --subject
        {"mail", "send", "--to", "a", "--subject", "s", "--text", "t", "--file", "f"},
        {"mail", "forward"},
        {"mail", "errors", "--timeout", "3"},
        {"mailbox", "count", "--page", "4"},
        {"mailbox", "count", "--page", "0"},
        {"mailbox", "list", "--page", "2", "--saved"},
        {"mailbox", "read"},
        {"mailbox", "read", "-2"},
        {"mailbox", "delete", "1", "--page", "2"},               // deleting is on page 1
        {"mailbox", "delete-from"},
        {"mailbox", "delete-from", "x", "--saved"},              // the sender sweeps: page 1
        {"mailbox", "delete-duplicates", "x"},
        {"mailbox", "count", "--dry-run"},
        {"profile", "read"},
        {"prefs", "set-mail", "now"},
        {"account", "master", "--timeout", "x"},
        {"transfer"},
    };
    for (const auto& arguments : bad) {
        std::string line;
        // The arguments are joined with spaces only to label a failure.
        for (const auto& a : arguments) line += a + " ";
        const ParseResult parsed = ParseArguments(arguments);
        EXPECT_FALSE(parsed.options) << line;
        // No error message may span more than one line.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << line << ": " << parsed.error;
    }
    // The message for giving both --page and --saved is pinned exactly.
    EXPECT_EQ(ParseArguments({"mailbox", "list", "--page", "2", "--saved"}).error,
              "give --page or --saved, not both");
}

}  // namespace
}  // namespace lumivex::cli
