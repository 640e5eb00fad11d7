// The whole command line: the command words, the help, the version, and what a parse ends
// in. Each folder's own commands are tested in its folder.
#include "command_line.h"

#include <gtest/gtest.h>

namespace lumivex::cli {
namespace {

// --version parses only when it is the sole argument; with a command word before or after it,
// there are no options at all.
TEST(ParseArguments, VersionStandsAlone) {
    const auto parsed = ParseArguments({"--version"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->version);
    // This dereferences options, so it also needs fade alone to parse.
    EXPECT_FALSE(ParseArguments({"fade"}).options->version);
    EXPECT_FALSE(ParseArguments({"--version", "fade"}).options);
    EXPECT_FALSE(ParseArguments({"fade", "--version"}).options);
}

// Help comes from --help, -h, the help word, or help followed by command words. In each case below
// it parses to options with help set and the text in parsed.help, and only the usage line is
// looked for.
TEST(ParseArguments, HelpEverywhereNamesTheCommand) {
    struct Case {
        std::vector<std::string> arguments;
        std::string usage;  // the help's usage line
    };
    const Case cases[] = {
        {{"--help"}, "Usage: lumivex-cli [OPTIONS] COMMAND"},
        {{"help"}, "Usage: lumivex-cli [OPTIONS] COMMAND"},
        {{"fade", "--help"}, "Usage: lumivex-cli fade [OPTIONS] [TEXT...]"},
        {{"send", "-h"}, "Usage: lumivex-cli send [OPTIONS]"},
        {{"help", "announce"}, "Usage: lumivex-cli announce"},
        {{"mailbox", "--help"}, "Usage: lumivex-cli mailbox [OPTIONS] COMMAND"},
        {{"help", "mailbox", "list"}, "Usage: lumivex-cli mailbox list [OPTIONS]"},
        {{"ignore", "all", "--help"}, "Usage: lumivex-cli ignore all [OPTIONS] PART"},
    };
    // A group's help lists its commands under "Commands:".
    EXPECT_NE(ParseArguments({"ignore", "--help"}).help.find("Commands:\n  index"),
              std::string::npos);
    for (const auto& c : cases) {
        const auto parsed = ParseArguments(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_TRUE(parsed.options->help);
        EXPECT_NE(parsed.help.find(c.usage), std::string::npos) << parsed.help;
    }
    // The main help and every client command's help list the exit statuses.
    EXPECT_NE(ParseArguments({"--help"}).help.find("4  timed out"), std::string::npos);
    // The main help, send's help and a client command's help all carry exit status 5 and the
    // warning not to retry on it.
    const std::vector<std::vector<std::string>> helps = {
        {"--help"}, {"send", "--help"}, {"room", "say", "--help"}};
    for (const auto& arguments : helps) {
        const std::string help = ParseArguments(arguments).help;
        EXPECT_NE(help.find("5  unknown: it may have happened"), std::string::npos) << help;
        EXPECT_NE(help.find("should not simply retry on 5"), std::string::npos) << help;
    }
    // Only some helps are checked for more: mailbox list's for status 3, and ignore all's for
    // examples.
    EXPECT_NE(ParseArguments({"mailbox", "list", "--help"}).help.find("3  not there"),
              std::string::npos);
    EXPECT_NE(ParseArguments({"ignore", "all", "--help"}).help.find("examples:"),
              std::string::npos);
}

// With no arguments there is nothing to run. The error stays short, and the main help comes back
// in usage to be printed with it.
TEST(ParseArguments, NoCommandIsBadUsageWithTheMainHelp) {
    const auto parsed = ParseArguments({});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, "no command given");
    EXPECT_NE(parsed.usage.find("Client commands:"), std::string::npos);
    EXPECT_NE(parsed.usage.find("exit status:"), std::string::npos);
}

// fade and client are set one at a time: a fade line leaves client empty, and a client command
// leaves fade false.
TEST(ParseArguments, EndsInOneCommandOfItsFolder) {
    const auto fade = ParseArguments({"fade", "hi"});
    ASSERT_TRUE(fade.options) << fade.error;
    EXPECT_TRUE(fade.options->fade);
    EXPECT_FALSE(fade.options->client);
    // Options may follow the command's own arguments; --encoding cp1252 is read as
    // Encoding::kWindows1252 and --timeout 3 as three seconds.
    const auto client = ParseArguments({"mailbox", "delete-from", "Bob", "--json", "--timeout",
                                        "3", "--encoding", "cp1252"});
    ASSERT_TRUE(client.options) << client.error;
    EXPECT_FALSE(client.options->fade);
    ASSERT_TRUE(client.options->client);
    const ClientCommand& command = *client.options->client;
    EXPECT_EQ(command.call.words, "mailbox delete-from");
    EXPECT_TRUE(command.call.json);
    EXPECT_EQ(command.call.limit.duration, std::chrono::seconds(3));
    EXPECT_EQ(command.call.encoding, Encoding::kWindows1252);
    // The request is a variant over each folder's requests, and MailboxRequest is a variant in
    // turn; delete-from parses to its MailboxSweep alternative, which holds the name.
    ASSERT_TRUE(std::holds_alternative<MailboxRequest>(command.request));
    EXPECT_EQ(std::get<MailboxSweep>(std::get<MailboxRequest>(command.request)).name, "Bob");
}

// help nonsense gets the same message as an unknown command, and mailbox with only an option lists
// its commands.
TEST(ParseArguments, MessagesNameWhatIsWrong) {
    struct Message {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Message cases[] = {
        {{"fadez"}, "unknown command \"fadez\" (try: lumivex-cli --help)"},
        {{"--bogus"}, "unknown option \"--bogus\" (try: lumivex-cli --help)"},
        {{"help", "nonsense"}, "unknown command \"nonsense\" (try: lumivex-cli --help)"},
        {{"mailbox", "--page", "2"},
         "mailbox needs a command: count, list, read, open, delete, delete-from, "
         "keep-only-from, delete-duplicates (try: lumivex-cli mailbox --help)"},
        {{"fade", "one", "two"},  // a fade command's own messages do not repeat its name
         "give the text as one argument (quote it), or none to read standard input"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseArguments(c.arguments).error, c.error);
    }
}

}  // namespace
}  // namespace lumivex::cli
