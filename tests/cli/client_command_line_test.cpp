// The command line of the room, members, ignore, keyword, menu and im commands.
#include <gtest/gtest.h>

#include <functional>

#include "cli_options.h"
#include "client_request_text.h"

namespace lumivex::cli {
namespace {

using Arguments = std::vector<std::string>;

// Each case holds only its arguments and an edit of the request, so it names just the fields its
// arguments should set; the action and command words come from the ExpectParsed call.
struct ClientCase {
    Arguments arguments;
    std::function<void(ClientRequest&)> expect;  // changes to a default request
};

// Starts from a default ClientRequest and sets the action and command words that every case fills,
// then applies the case's edit. A case whose function is empty, written {}, expects the defaults
// for everything else.
ClientRequest Expected(const ClientCase& c, ClientAction action, const std::string& command) {
    ClientRequest request;
    request.action = action;
    request.command = command;
    if (c.expect) c.expect(request);
    return request;
}

// Both requests go through DescribeRequest, so a mismatch prints every field of each side instead
// of a bare inequality. The ASSERT returns from this helper only, and the TEST goes on to its next
// call.
void ExpectParsed(const ClientCase& c, ClientAction action, const std::string& command) {
    const ParseResult parsed = ParseArguments(c.arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->command, Command::kClient);
    EXPECT_EQ(DescribeRequest(parsed.options->client),
              DescribeRequest(Expected(c, action, command)));
}

TEST(ClientCommandLine, RoomAndMembers) {
    using A = ClientAction;
    ExpectParsed({{"room", "say", "hi all"}, [](auto& r) { r.text = "hi all"; }}, A::kRoomSay,
                 "room say");
    // The -- ends the options, so -x- is taken as the TEXT and not as an unknown option.
    ExpectParsed({{"room", "say", "--", "-x-"}, [](auto& r) { r.text = "-x-"; }}, A::kRoomSay,
                 "room say");
    // --file changes the action to kRoomSayFile, while the command words stay room say.
    ExpectParsed({{"room", "say", "--file", "lines.txt"}, [](auto& r) { r.file = "lines.txt"; }},
                 A::kRoomSayFile, "room say");
    // A file named - is kept as the string -, like any other name.
    ExpectParsed({{"room", "say", "--file", "-"}, [](auto& r) { r.file = "-"; }}, A::kRoomSayFile,
                 "room say");
    ExpectParsed({{"room", "say", "--bold-initials", "ab cd"}, [](auto& r) { r.text = "ab cd"; }},
                 A::kRoomSayBoldInitials, "room say");
    ExpectParsed({{"room", "caption", "--json"}, [](auto& r) { r.json = true; }}, A::kRoomCaption,
                 "room caption");
    // The chained assignment sets both without_me and json to true.
    ExpectParsed({{"members", "list", "--without-me", "--json"},
                  [](auto& r) { r.without_me = r.json = true; }},
                 A::kMembersList, "members list");
    ExpectParsed({{"members", "count"}, {}}, A::kMembersCount, "members count");
}

TEST(ClientCommandLine, IgnoreWithTimeouts) {
    using A = ClientAction;
    ExpectParsed({{"ignore", "index", "3"}, [](auto& r) { r.number = 3; }}, A::kIgnoreIndex,
                 "ignore index");
    // --timeout counts seconds: 5 becomes a limit of 5 s, where every case without it keeps the
    // default limit.
    ExpectParsed({{"ignore", "name", "Some Member", "--timeout", "5"},
                  [](auto& r) {
                      r.text = "Some Member";
                      r.limit.duration = std::chrono::seconds(5);
                  }},
                 A::kIgnoreName, "ignore name");
    ExpectParsed({{"ignore", "first", "bob"}, [](auto& r) { r.text = "bob"; }}, A::kIgnoreFirst,
                 "ignore first");
    // --say unignored turns ignore first into kUnignoreFirst under the same command words; the
    // refused list shows that --say hello is not accepted.
    ExpectParsed({{"ignore", "first", "bob", "--say", "unignored"},
                  [](auto& r) { r.text = "bob"; }},
                 A::kUnignoreFirst, "ignore first");
    // The PART is an empty string, which leaves text at its default; a fractional timeout of 0.25
    // s becomes 250 ms.
    ExpectParsed({{"ignore", "all", "", "--timeout", "0.25", "--json"},
                  [](auto& r) {
                      r.limit.duration = std::chrono::milliseconds(250);
                      r.json = true;
                  }},
                 A::kIgnoreAll, "ignore all");
}

TEST(ClientCommandLine, KeywordsAndMenus) {
    using A = ClientAction;
    ExpectParsed({{"keyword", "go", "aol://9293:Bob"}, [](auto& r) { r.text = "aol://9293:Bob"; }},
                 A::kKeywordGo, "keyword go");
    // The link is kept as the string 61, not as a number, and the TEXT after it goes to text.
    ExpectParsed({{"keyword", "link", "61", "Abc d"},
                  [](auto& r) {
                      r.link = "61";
                      r.text = "Abc d";
                  }},
                 A::kKeywordLink, "keyword link");
    // Two numbers give the menu and its item; --text instead names the item by its text and
    // changes the action to kMenuRunText.
    ExpectParsed({{"menu", "run", "1", "2"},
                  [](auto& r) {
                      r.number = 1;
                      r.item = 2;
                  }},
                 A::kMenuRun, "menu run");
    ExpectParsed({{"menu", "run", "--text", "sign off"}, [](auto& r) { r.text = "sign off"; }},
                 A::kMenuRunText, "menu run");
    // Each word after the number, up to the options, becomes one entry of keys, in order.
    ExpectParsed({{"menu", "toolbar", "3", "up", "right", "--timeout", "1"},
                  [](auto& r) {
                      r.number = 3;
                      r.keys = {"up", "right"};
                      r.limit.duration = std::chrono::seconds(1);
                  }},
                 A::kMenuToolbar, "menu toolbar");
}

TEST(ClientCommandLine, InstantMessages) {
    using A = ClientAction;
    ExpectParsed({{"im", "send", "Some Member", "are you there?"},
                  [](auto& r) {
                      r.recipient = "Some Member";
                      r.text = "are you there?";
                  }},
                 A::kImSend, "im send");
    ExpectParsed({{"im", "conversation"}, {}}, A::kImConversation, "im conversation");
    ExpectParsed({{"im", "last", "--json"}, [](auto& r) { r.json = true; }}, A::kImLast,
                 "im last");
    ExpectParsed({{"im", "sender"}, {}}, A::kImSender, "im sender");
    ExpectParsed({{"im", "reply", "back soon"}, [](auto& r) { r.text = "back soon"; }},
                 A::kImReply, "im reply");
    ExpectParsed({{"im", "on"}, {}}, A::kImOn, "im on");
    // --for fills recipient, the same field that im send fills from its first argument.
    ExpectParsed({{"im", "off", "--for", "Bob"}, [](auto& r) { r.recipient = "Bob"; }}, A::kImOff,
                 "im off");
    ExpectParsed({{"im", "buddy-name"}, {}}, A::kImBuddyName, "im buddy-name");
}

TEST(ClientCommandLine, RefusesWhatCannotBeMeant) {
    // Each line here lacks an argument, gives two that exclude each other, has an unknown word,
    // option or value, or has a number or timeout the parser does not take, such as -1, 0 or 86401
    // for --timeout.
    const std::vector<Arguments> bad = {
        {"room"},
        {"room", "shout", "x"},
        {"room", "say"},                                  // neither TEXT nor --file
        {"room", "say", "x", "--file", "f"},              // both
        {"room", "say", "--bold-initials", "--file", "f"},
        {"room", "say", "a", "b"},
        {"room", "caption", "--timeout", "3"},            // it does not wait
        {"members", "list", "--dry-run"},
        {"ignore", "index"},
        {"ignore", "index", "-1"},
        {"ignore", "index", "two"},
        {"ignore", "first", "bob", "--say", "hello"},
        {"ignore", "all", "x", "--timeout", "-1"},
        {"ignore", "all", "x", "--timeout", "0"},
        {"ignore", "all", "x", "--timeout", "86401"},
        {"keyword", "link", "22", "x"},
        {"keyword", "go"},
        {"menu", "run", "1"},
        {"menu", "run"},
        {"menu", "run", "1", "2", "--text", "x"},
        {"menu", "toolbar", "3"},
        {"menu", "toolbar", "0", "down"},
        {"menu", "toolbar", "3", "left"},
        {"im", "send", "Bob"},
        {"im", "last", "extra"},
        {"members", "list", "--encoding", "latin9"},
    };
    // Each must leave options empty and give a non-empty error with no line break. The joined
    // line, with its trailing space, only labels a failure.
    for (const auto& arguments : bad) {
        std::string line;
        for (const auto& a : arguments) line += a + " ";
        const ParseResult parsed = ParseArguments(arguments);
        EXPECT_FALSE(parsed.options) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << line << ": " << parsed.error;
    }
}

// Unlike the refusals above, these compare the whole message: unknown words point to the help, and
// a group word given alone lists its commands.
TEST(ClientCommandLine, MessagesNameWhatIsWrong) {
    struct Message {
        Arguments arguments;
        std::string error;
    };
    const Message cases[] = {
        {{"fadez"}, "unknown command \"fadez\" (try: lumivex-cli --help)"},
        {{"--bogus"}, "unknown option \"--bogus\" (try: lumivex-cli --help)"},
        {{"room"}, "room needs a command: say, caption (try: lumivex-cli room --help)"},
        {{"im", "shout"},
         "unknown im command \"shout\" (im commands: send, conversation, last, sender, "
         "buddy-name, reply, on, off)"},
        {{"room", "say", "x", "--file", "f"}, "room say: give the TEXT, or --file FILE, not both"},
        {{"menu", "run", "1"}, "menu run: give MENU and ITEM, or --text TEXT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseArguments(c.arguments).error, c.error);
    }
}

}  // namespace
}  // namespace lumivex::cli
