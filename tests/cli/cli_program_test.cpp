// lumivex-cli.exe as a script runs it: a process of its own against the practice client,
// command by command, with what it prints, what the client records and its exit status.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "chatlink/chat_room.h"
#include "cli_process.h"
#include "client/mailbox/mail_scenario.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
#include "platform/window_messages.h"
#include "support/practice_client_fixture.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;
using test_support::CliRun;
using test_support::MailRowText;
using test_support::PracticeClientTest;
using test_support::RunCli;
using test_support::SetMailRows;
using test_support::TranscriptRecord;
using Arguments = std::vector<std::string>;

// Exit statuses (tools/lumivex-cli/exit_status.h).
constexpr int kDone = 0, kFailed = 1, kBadUsage = 2, kNotThere = 3, kTimedOut = 4, kUnknown = 5;

// One command of a table: the client as it is before, the command, and what must come
// of it.
struct CliCase {
    std::string title;
    std::function<void()> arrange;  // after a reset of the client
    Arguments arguments;
    int status;
    std::string out;                // standard output, line ends as "\n"
    std::string err;                // a part of standard error; empty: nothing on it
    std::function<void()> check;    // the client's records afterwards
    std::string input;              // standard input

    CliCase(std::string title_, std::function<void()> arrange_, Arguments arguments_,
            int status_ = kDone, std::string out_ = {}, std::string err_ = {},
            std::function<void()> check_ = {}, std::string input_ = {})
        : title(std::move(title_)), arrange(std::move(arrange_)),
          arguments(std::move(arguments_)), status(status_), out(std::move(out_)),
          err(std::move(err_)), check(std::move(check_)), input(std::move(input_)) {}
};

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

class CliProgram : public PracticeClientTest {
  protected:
    static CliRun Run(const CliCase& c) {
        EXPECT_TRUE(client().Reset());
        if (c.arrange) c.arrange();
        CliRun run = RunCli(c.arguments, c.input);
        EXPECT_EQ(run.status, std::optional<unsigned long>(c.status))
            << c.title << "\n" << run.err << "the client's records:\n" << RecordLines();
        EXPECT_EQ(WithoutCarriageReturns(run.out), c.out) << c.title;
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "") << c.title;
        } else {
            EXPECT_NE(run.err.find(c.err), std::string::npos) << c.title << ": " << run.err;
        }
        EXPECT_TRUE(client().Settle()) << c.title;  // a second press would show in the records
        if (c.check) c.check();
        return run;
    }
    static std::string RecordLines() {
        std::string lines;
        for (const TranscriptRecord& record : client().Transcript()) lines += record.line + "\n";
        return lines;
    }
    static void RunAll(const std::vector<CliCase>& cases) {
        for (const CliCase& c : cases) Run(c);
    }

    // A record of the event whose field has the value (posted messages may come late).
    static bool Recorded(const std::string& event, const std::string& field,
                         const std::string& value) {
        return client()
            .WaitForRecord([&](const TranscriptRecord& record) {
                return record.event == event && record.Field(field) == value;
            })
            .has_value();
    }
    static std::vector<std::string> Fields(const std::string& event, const std::string& field) {
        return test_support::FieldOfRecords(client(), event, field);
    }
    // The members whose ignore mark was clicked, in order, each named once, when every one
    // of them was left ignored; what counts is whom it worked and how each mark ended.
    static std::vector<std::string> MembersLeftIgnored() {
        std::vector<std::string> members;
        std::string last_state;
        for (const TranscriptRecord& record : client().Records("ignore")) {
            if (members.empty() || members.back() != record.Field("member")) {
                if (!members.empty() && last_state != "true") return {"(not left ignored)"};
                members.push_back(record.Field("member"));
            }
            last_state = record.Field("ignored");
        }
        if (!members.empty() && last_state != "true") return {"(not left ignored)"};
        return members;
    }
    static void Sample() { ASSERT_TRUE(client().OpenSample()); }
    static void Me() { client().SignOn("Me"); }
    static void Command(const Arguments& command) {
        EXPECT_NE(client().Command(command).value_or(0), 0) << command[0];
    }
};

TEST_F(CliProgram, ReadingCommandsPrintLinesOrJson) {
    const auto instant_messages = [] {
        Me();
        Command({"instant-message", "Instant Message From: Bob", "Bob", "hi"});
        Command({"instant-message", "Instant Message From: Bob", "Bob", "how are you?"});
    };
    const auto mail = [] {
        Me();
        SetMailRows(client(), "1",
                    {MailRowText("Bob", "hi"), MailRowText("Ann", "a\tb"), MailRowText("Bob", "x")});
        SetMailRows(client(), "2", {MailRowText("Dee", "page two")});
        SetMailRows(client(), "saved", {MailRowText("Cy", "old")});
    };
    RunAll({
        {"signed-on name", Sample, {"account", "name"}, kDone, "Practice Pal\n"},
        {"signed-on name, JSON", Sample, {"account", "name", "--json"}, kDone,
         "{\"name\":\"Practice Pal\"}\n"},
        {"room caption", Sample, {"room", "caption"}, kDone, "Lumivex Lounge\n"},
        {"members", Sample, {"members", "list"}, kDone,
         "Practice Pal\nBob\nAnn Marie\nZo\xEB\nLongScreenName12\n"},
        {"members without me, JSON", Sample, {"members", "list", "--without-me", "--json"}, kDone,
         "{\"count\":4,\"names\":[\"Bob\",\"Ann Marie\",\"Zo\\u00eb\",\"LongScreenName12\"]}\n"},
        {"member count", Sample, {"members", "count"}, kDone, "5\n"},
        {"conversation", instant_messages, {"im", "conversation"}, kDone,
         "Bob:\t hi\nBob:\t how are you?\n"},
        {"last message and sender", instant_messages, {"im", "last", "--json"}, kDone,
         "{\"sender\":\"Bob\",\"message\":\"how are you?\"}\n"},
        {"sender", instant_messages, {"im", "sender"}, kDone, "Bob\n"},
        {"buddy list", [] { Command({"buddy-list", "Pal's Buddy List"}); },
         {"im", "buddy-name"}, kDone, "Pal\n"},
        {"error entries",
         [] { Command({"open-error", "NoSuchMember - is not a known member.", "Other - gone"}); },
         {"mail", "errors", "--json"}, kDone,
         "{\"count\":2,\"entries\":[\"NoSuchMember\",\"Other\"]}\n"},
        {"download",
         [] { Command({"file-transfer", "File Transfer - 1 of 2", "Now Downloading photo.jpg"}); },
         {"transfer", "status"}, kDone, "photo.jpg\n"},
        {"mail count", mail, {"mailbox", "count"}, kDone, "3\n"},
        {"mail list, JSON", mail, {"mailbox", "list", "--json"}, kDone,
         "{\"list\":\"1\",\"count\":3,\"rows\":[{\"row\":0,\"sender\":\"Bob\",\"subject\":\"hi\"},"
         "{\"row\":1,\"sender\":\"Ann\",\"subject\":\"a\\tb\"},"
         "{\"row\":2,\"sender\":\"Bob\",\"subject\":\"x\"}]}\n"},
        {"page two", mail, {"mailbox", "list", "--page", "2"}, kDone, "0\tDee\tpage two\n"},
        {"saved mail row", mail, {"mailbox", "read", "0", "--saved"}, kDone, "0\tCy\told\n"},
        {"no such row", mail, {"mailbox", "read", "1", "--saved"}, kNotThere, "",
         "no mail at row 1 (the list has 1)"},
        {"profile", [] { Me(); Command({"profile", "Bob", "Hobbies: chess"}); },
         {"profile", "read", "Bob"}, kDone, "Hobbies: chess\n"},
        {"no profile", Me, {"profile", "read", "Nobody", "--json"}, kDone,
         "{\"name\":\"Nobody\",\"found\":false,\"profile\":\"< No Profile >\"}\n"},
    });
}

TEST_F(CliProgram, RoomLinesAndIgnoreMarks) {
    RunAll({
        {"a line", Sample, {"room", "say", "hello room"}, kDone, "", "",
         [] { EXPECT_EQ(Fields("chat", "text"), std::vector<std::string>{"hello room"}); }},
        {"lines of standard input", Sample, {"room", "say", "--file", "-"}, kDone, "", "",
         [] {
             EXPECT_EQ(Fields("chat", "text"),
                       (std::vector<std::string>{"first line", "third line"}));  // "no" skipped
         },
         "first line\nno\nthird line\n"},
        {"bold initials", Sample, {"room", "say", "--bold-initials", "ab cd"}, kDone,
         "<b>a</b>b <b>c</b>d\n", "",
         [] { EXPECT_EQ(Fields("chat", "text"), std::vector<std::string>{"<b>a</b>b <b>c</b>d"}); }},
        {"a faded line sent", Sample, {"send", "--preset", "3", "ab"}, kDone, "", "",
         [] {
             EXPECT_EQ(Fields("chat", "text"),
                       std::vector<std::string>{"<Font Color=#008000>a<Font Color=#00FF00>b"});
         }},
        {"ignore by name", Sample, {"ignore", "name", "bob"}, kDone, "Bob\n", "",
         [] { EXPECT_EQ(MembersLeftIgnored(), std::vector<std::string>{"Bob"}); }},
        {"ignore by position", Sample, {"ignore", "index", "2", "--json"}, kDone,
         "{\"members\":[\"Ann Marie\"]}\n", "",
         [] { EXPECT_EQ(MembersLeftIgnored(), std::vector<std::string>{"Ann Marie"}); }},
        {"ignore the first, told as unignored", Sample,
         {"ignore", "first", "ANN", "--say", "unignored"}, kDone, "Ann Marie\n", "",
         [] {
             EXPECT_EQ(MembersLeftIgnored(), std::vector<std::string>{"Ann Marie"});
             const auto chats = Fields("chat", "text");
             ASSERT_EQ(chats.size(), 1u);
             EXPECT_NE(chats[0].find("<b>a</b>nn <b>m</b>arie"), std::string::npos) << chats[0];
             EXPECT_NE(chats[0].find("<b>u</b>nxed"), std::string::npos) << chats[0];
         }},
        {"ignore all containing", Sample, {"ignore", "all", "o", "--timeout", "20"}, kDone,
         "Bob\nZo\xEB\nLongScreenName12\n", "",
         [] {
             EXPECT_EQ(MembersLeftIgnored(),
                       (std::vector<std::string>{"Bob", "Zo\xEB", "LongScreenName1234"}));
         }},
        {"never yourself", Sample, {"ignore", "name", "practice pal"}, kNotThere, "",
         "no member of the room matches \"practice pal\"",
         [] { EXPECT_TRUE(client().Records("ignore").empty()); }},
        {"past the last member", Sample, {"ignore", "index", "5"}, kNotThere, "",
         "no member at position 5 (the room has 5)"},
    });
}

TEST_F(CliProgram, KeywordsMenusAndInstantMessages) {
    RunAll({
        {"keyword", Me, {"keyword", "go", "news"}, kDone, "", "",
         [] { EXPECT_TRUE(Recorded("keyword", "text", " news")); }},
        {"link", Me, {"keyword", "link", "21", "Town Square"}, kDone, "", "",
         [] { EXPECT_TRUE(Recorded("keyword", "text", " aol://2719:21-2-Town Square")); }},
        {"toolbar menu entry", Me, {"menu", "toolbar", "3", "down", "down"}, kDone, "", "",
         [] { EXPECT_TRUE(Recorded("toolbar_menu", "entry", "Write Mail")); }},
        {"no toolbar icon 40", Me, {"menu", "toolbar", "40", "down"}, kNotThere, "",
         "the client's toolbar has no icon 40"},
        {"no menu item with the text", Me, {"menu", "run", "--text", "no such item"}, kNotThere,
         "", "no item of the client's menu bar holds \"no such item\""},
        {"instant message", Me, {"im", "send", "Bob", "hi there"}, kDone, "", "",
         [] {
             EXPECT_TRUE(Recorded("instant_message", "to", "Bob"));
             EXPECT_EQ(Fields("instant_message", "text"), std::vector<std::string>{"hi there"});
         }},
        {"instant messages on", Me, {"im", "on"}, kDone, "", "",
         [] { EXPECT_TRUE(Recorded("instant_message", "to", "$IM_ON")); }},
        {"instant messages off for one", Me, {"im", "off", "--for", "Bob"}, kDone, "", "",
         [] { EXPECT_TRUE(Recorded("instant_message", "to", "$IM_OFF, Bob")); }},
        {"reply",
         [] {
             Me();
             Command({"instant-message", "Instant Message From: Bob", "Bob", "hi"});
         },
         {"im", "reply", "back soon"}, kDone, "",
         "the instant-message window \"Instant Message From: Bob\"",
         [] { EXPECT_TRUE(Recorded("im_reply", "text", "back soon")); }},
    });
}

TEST_F(CliProgram, MailAndTheMailbox) {
    const auto rows = [] {
        Me();
        SetMailRows(client(), "1",
                    {MailRowText("Bob", "A"), MailRowText("Ann", "B"), MailRowText("bob", "C"),
                     MailRowText("Cy", "D")});
        SetMailRows(client(), "saved",
                    {MailRowText("Ann", "x"), MailRowText("Ann", "x"), MailRowText("Bo", "y")});
    };
    const auto nothing_deleted = [] {
        EXPECT_TRUE(client().Records("mail_deleted").empty());
        EXPECT_EQ(CountMail(1), 4);
        EXPECT_EQ(CountSavedMail(), 3);
    };
    RunAll({
        {"new mail", Me, {"mail", "send", "--to", "Bob", "--subject", "hello", "--text", "see you"},
         kDone, "", "",
         [] {
             EXPECT_TRUE(Recorded("mail_sent", "to", "Bob"));
             EXPECT_EQ(Fields("mail_sent", "subject"), std::vector<std::string>{"hello"});
             EXPECT_EQ(Fields("mail_sent", "text"), std::vector<std::string>{"see you"});
         }},
        {"new mail from standard input", Me,
         {"mail", "send", "--to", "Ann", "--subject", "minutes", "--file", "-"}, kDone, "", "",
         [] { EXPECT_TRUE(Recorded("mail_sent", "text", "line one\r\nline two")); },
         "line one\nline two\n"},
        {"forward",
         [] {
             Me();
             test_support::OpenReceivedMail(client(), "Ann", "Plans", "Meet at noon.");
         },
         {"mail", "forward", "--to", "Bob", "--text", "fyi", "--drop-prefix"}, kDone, "",
         "the open mail \"Plans\"",
         [] {
             EXPECT_TRUE(Recorded("mail_forwarded", "to", "Bob"));
             EXPECT_EQ(Fields("mail_forwarded", "subject"), std::vector<std::string>{"Plans"});
             EXPECT_EQ(Fields("mail_forwarded", "text"), std::vector<std::string>{"fyi"});
         }},
        {"close the mail windows",
         [] {
             Me();
             test_support::OpenReceivedMail(client(), "Ann", "Plans", "Meet at noon.");
         },
         {"mail", "close"}, kDone, "", "", [] { EXPECT_TRUE(Recorded("closed", "caption", "Plans")); }},
        {"open a mail", rows, {"mailbox", "open", "1"}, kDone, "", "",
         [] { EXPECT_TRUE(Recorded("mail_opened", "subject", "B")); }},
        {"delete a mail", rows, {"mailbox", "delete", "3"}, kDone, "", "",
         [] { EXPECT_EQ(Fields("mail_deleted", "row"), std::vector<std::string>{"3"}); }},
        {"what a sweep would delete", rows, {"mailbox", "delete-from", "BOB", "--dry-run"}, kDone,
         "0\tBob\tA\n2\tbob\tC\n", "", nothing_deleted},
        {"what keeping one sender would delete, JSON", rows,
         {"mailbox", "keep-only-from", "cy", "--dry-run", "--json"}, kDone,
         "{\"list\":\"1\",\"dry_run\":true,\"count\":3,\"rows\":["
         "{\"row\":0,\"sender\":\"Bob\",\"subject\":\"A\"},"
         "{\"row\":1,\"sender\":\"Ann\",\"subject\":\"B\"},"
         "{\"row\":2,\"sender\":\"bob\",\"subject\":\"C\"}]}\n",
         "", nothing_deleted},
        {"saved duplicates, dry", rows, {"mailbox", "delete-duplicates", "--saved", "--dry-run"},
         kDone, "1\tAnn\tx\n", "", nothing_deleted},
        {"the sweep itself", rows, {"mailbox", "delete-from", "bob"}, kDone, "2\n", "",
         [] {
             EXPECT_EQ(Fields("mail_deleted", "row"), (std::vector<std::string>{"0", "1"}));
             EXPECT_EQ(CountMail(1), 2);
         }},
        {"a refused delete", [rows] { rows(); Command({"refuse-delete", "all"}); },
         {"mailbox", "delete-duplicates", "--saved"}, kFailed, "",
         "the client kept row 1 in its list after the press of delete; 0 mail(s) were deleted"},
    });
}

TEST_F(CliProgram, PreferencesAndTheAccount) {
    RunAll({
        {"mail preferences", Me, {"prefs", "set-mail"}, kDone, "", "",
         [] { EXPECT_TRUE(Recorded("mail_preferences", "states", "011100")); }},
        {"master account", Sample, {"account", "master", "--json"}, kDone, "{\"master\":true}\n",
         "", [] { EXPECT_EQ(client().Records("chat").size(), 1u); }},
        {"not the master", [] { Sample(); Command({"master-account", "0"}); },
         {"account", "master"}, kDone, "not master\n"},
    });
}

TEST_F(CliProgram, WhatIsNotThereIsStatusThree) {
    // The client runs, signed off, with no window open.
    const auto nothing = [] {};
    RunAll({
        {"caption", nothing, {"room", "caption"}, kNotThere, "", "no chat room is open"},
        {"members", nothing, {"members", "list", "--json"}, kNotThere, "", "no chat room is open"},
        {"say", nothing, {"room", "say", "hi"}, kNotThere, "", "no chat room is open"},
        {"ignore", nothing, {"ignore", "all", "x"}, kNotThere, "", "no chat room is open"},
        {"last message", nothing, {"im", "last"}, kNotThere, "", "no instant-message window"},
        {"reply", nothing, {"im", "reply", "x"}, kNotThere, "", "no instant-message window"},
        {"buddy list", nothing, {"im", "buddy-name"}, kNotThere, "", "buddy list is not open"},
        {"mailbox", nothing, {"mailbox", "list"}, kNotThere, "", "the mailbox window is not open"},
        {"saved mail", nothing, {"mailbox", "count", "--saved"}, kNotThere, "",
         "the \"Incoming/Saved Mail\" window is not open"},
        {"sweep preview", nothing, {"mailbox", "delete-from", "x", "--dry-run"}, kNotThere, "",
         "the mailbox window is not open"},
        {"forward", nothing, {"mail", "forward", "--to", "x"}, kNotThere, "",
         "no mail is open for reading"},
        {"errors", nothing, {"mail", "errors"}, kNotThere, "", "Error window is not open"},
        {"name", nothing, {"account", "name"}, kNotThere, "", "no one is signed on"},
        {"transfer", nothing, {"transfer", "status"}, kNotThere, "", "no file-transfer window"},
    });
}

// A client busy in a press for longer than lumivex-cli's send bound (5 s): each line is
// said once, a late answer is waited for, and a press still unanswered at --timeout is
// status 5, never "not said".
TEST_F(CliProgram, ASlowClientSaysEachLineOnceAndAnUnansweredPressIsStatusFive) {
    const auto slow_enter = [](std::chrono::milliseconds busy) {
        return [busy] {
            Sample();
            EXPECT_TRUE(client().SlowPress("enter", busy));
        };
    };
    const auto said_once = [](std::string line) {
        return [line] { EXPECT_EQ(Fields("chat", "text"), std::vector<std::string>{line}); };
    };
    RunAll({
        {"room say", slow_enter(7000ms), {"room", "say", "slow line one"}, kDone, "", "",
         said_once("slow line one")},
        {"send, keeping the input", slow_enter(7000ms), {"send", "--preset", "57", "slow two"},
         kDone, "", "", [] { EXPECT_EQ(Fields("chat", "text").size(), 1u); }},
        {"a hung client", [] { Sample(); EXPECT_TRUE(client().Hang(6500ms)); },
         {"room", "say", "into the hang"}, kFailed, "", "the client did not take the line (it did "
         "not answer", [] { EXPECT_TRUE(Fields("chat", "text").empty()); }},
    });
    Run({"no answer within --timeout", slow_enter(9000ms),
         {"room", "say", "slow line three", "--timeout", "1"}, kUnknown,
         "", "the line may still appear in the room"});
    ASSERT_TRUE(client().WaitForRecord([](const TranscriptRecord& r) { return r.event == "chat"; },
                                       30s));
    EXPECT_EQ(Fields("chat", "text"), std::vector<std::string>{"slow line three"});
}

// A client that does not answer has no list: status 4 saying nothing was done, never a
// count of 0 or "the list has 0"; a delete it takes and does not answer by --timeout is
// status 5.
TEST_F(CliProgram, AMailboxThatDoesNotAnswerIsNeverAnEmptyList) {
    const auto hung = [] {
        Me();
        SetMailRows(client(), "1", {MailRowText("Bob", "A"), MailRowText("Ann", "B")});
        EXPECT_TRUE(client().Hang(6500ms));
    };
    const auto settled_untouched = [] {
        EXPECT_EQ(CountMail(1, WaitLimit{30s}), 2);  // waits out the hang: a round trip
        EXPECT_TRUE(client().Records("mail_deleted").empty());
    };
    RunAll({
        {"count", hung, {"mailbox", "count", "--timeout", "1"}, kTimedOut, "",
         "the mail list could not be read); nothing was counted", settled_untouched},
        {"delete", hung, {"mailbox", "delete", "0", "--timeout", "1"}, kTimedOut, "",
         "the mail list could not be read); nothing was deleted", settled_untouched},
        {"sweep", hung, {"mailbox", "delete-from", "bob", "--timeout", "1"}, kTimedOut, "",
         "0 mail(s) were deleted before the client stopped answering", settled_untouched},
    });
    Run({"a delete answered after --timeout",
         [] {
             Me();
             SetMailRows(client(), "1", {MailRowText("Bob", "A"), MailRowText("Ann", "B")});
             EXPECT_TRUE(client().SlowPress("delete-icon", 9000ms));
         },
         {"mailbox", "delete", "0", "--timeout", "1"}, kUnknown, "", "the mail may still go"});
    ASSERT_TRUE(client().WaitForRecord(
        [](const TranscriptRecord& r) { return r.event == "mail_deleted"; }, 30s));
    EXPECT_EQ(CountMail(1, WaitLimit{30s}), 1);
    EXPECT_EQ(client().Records("mail_deleted").size(), 1u);  // pressed once
}

// The user's text as written, or a clear refusal: arguments arrive as the system holds
// them (UTF-16), standard input is read as bytes, a UTF-8 byte-order mark means UTF-8,
// and a character the client cannot take, or a control character in a one-line field, is
// status 2 with nothing sent.
TEST_F(CliProgram, InputAsTheUserWroteItOrAClearRefusal) {
    const struct Case {
        std::string title;
        Arguments arguments;  // UTF-8, handed over in UTF-16 as a shell does
        std::string input;
        int status;
        std::string err;  // a part of standard error; empty: nothing on it
        std::function<void()> check;
    } cases[] = {
        {"what Windows-1252 holds", {"room", "say", "caf\xC3\xA9 \xE2\x82\xAC"}, "", kDone, "",
         [] { EXPECT_EQ(Fields("chat", "text"), std::vector<std::string>{"caf\xE9 \x80"}); }},
        {"what it cannot hold", {"room", "say", "snow \xE2\x98\x83 and \xC4\x81 and \xC5\x91"}, "",
         kBadUsage, "the character U+2603 \"\xE2\x98\x83\" at character 6 cannot be written",
         [] { EXPECT_TRUE(client().Records("chat").empty()); }},
        {"a fade to send", {"send", "--preset", "57", "\xC5\x91"}, "", kBadUsage, "U+0151",
         [] { EXPECT_TRUE(client().Records("chat").empty()); }},
        {"a Ctrl-Z in a mail read from standard input",
         {"mail", "send", "--to", "Bob", "--subject", "s", "--file", "-"}, "one\x1Atwo\nthree\n",
         kDone, "",
         [] {
             EXPECT_EQ(Fields("mail_sent", "text"), std::vector<std::string>{"one\x1Atwo\r\nthree"});
         }},
        {"a Ctrl-Z in chat lines", {"room", "say", "--file", "-"}, "one\n\x1A\ntwo\n", kBadUsage,
         "-: line 2, \"\\x1A\" holds the control character U+001A at character 1",
         [] { EXPECT_TRUE(client().Records("chat").empty()); }},
        {"what Notepad saves", {"room", "say", "--file", "-"}, "\xEF\xBB\xBF" "caf\xC3\xA9\r\n",
         kDone, "", [] { EXPECT_EQ(Fields("chat", "text"), std::vector<std::string>{"caf\xE9"}); }},
        {"a line break in a recipient",
         {"mail", "send", "--to", "Bob\nAnn", "--subject", "s", "--text", "t"}, "", kBadUsage,
         "holds a line break (U+000A, line feed) at character 4",
         [] { EXPECT_TRUE(client().Records("mail_sent").empty()); }},
        {"a tab in a subject", {"mail", "send", "--to", "Bob", "--subject", "a\tb", "--text", "t"},
         "", kBadUsage, "holds a tab (U+0009) at character 2",
         [] { EXPECT_TRUE(client().Records("mail_sent").empty()); }},
        {"a line break in a chat line", {"room", "say", "one\ntwo"}, "", kBadUsage,
         "\"one\\ntwo\" holds a line break (U+000A, line feed) at character 4",
         [] { EXPECT_TRUE(client().Records("chat").empty()); }},
        {"a control character in a keyword", {"keyword", "go", "news\x07"}, "", kBadUsage,
         "holds the control character U+0007 at character 5",
         [] { EXPECT_TRUE(client().Records("keyword").empty()); }},
        {"a carriage return in an instant message's recipient", {"im", "send", "Bob\r", "hi"}, "",
         kBadUsage, "carriage return", [] {
             EXPECT_TRUE(client().Records("instant_message").empty());
             EXPECT_TRUE(client().Records("keyword").empty());
         }},
        {"several lines in a mail", {"mail", "send", "--to", "Bob", "--subject", "s", "--text",
                                     "one\ntwo"}, "", kDone, "",
         [] { EXPECT_EQ(Fields("mail_sent", "text"), std::vector<std::string>{"one\ntwo"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(client().Reset());
        Sample();
        const CliRun run = test_support::RunCliUtf8(c.arguments, c.input);
        EXPECT_EQ(run.status, std::optional<unsigned long>(c.status)) << run.err;
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
        }
        ASSERT_TRUE(client().Settle());
        c.check();
    }
}

// Every chat line's result reaches the exit status: nothing said is never status 0, a
// line a slow client may have said is 5, a run of lines that stops part way says which
// went, and what the user typed in the room's box meanwhile is kept or printed.
TEST_F(CliProgram, EveryChatLineResultReachesTheExitStatus) {
    const auto said = [](std::vector<std::string> lines) {
        return [lines] { EXPECT_EQ(Fields("chat", "text"), lines); };
    };
    const auto input_box = [] { return ChatInputBox(LocateChatRoom()); };
    RunAll({
        {"bold initials into a hung client", [] { Sample(); EXPECT_TRUE(client().Hang(6500ms)); },
         {"room", "say", "--bold-initials", "ab cd"}, kFailed, "",
         "the client did not take the line", said({})},
        {"wavy text with no room", Me, {"send", "--wavy-text", "abc"}, kNotThere, "",
         "no chat room is open", said({})},
        {"a slow client that keeps its input",
         [] {
             Sample();
             EXPECT_TRUE(client().KeepInputAfterEnter());
             EXPECT_TRUE(client().SlowPress("enter", 7000ms));
         },
         {"room", "say", "kept but said"}, kUnknown, "", "the line may still appear in the room",
         said({"kept but said"})},
        {"typing during a slow send that keeps the input",
         [&] {
             Sample();
             EXPECT_TRUE(SendSetText(input_box(), "hel"));
             EXPECT_TRUE(client().SlowPress("enter", 7000ms));
             EXPECT_TRUE(client().Command({"type-during-enter", "lo"}).has_value());
         },
         {"send", "--preset", "57", "slow two"}, kDone, "", "it was: hel",
         [&] {
             EXPECT_EQ(Fields("chat", "text").size(), 1u);
             EXPECT_EQ(TryReadWindowText(input_box()), std::optional<std::string>("lo"));
         }},
    });
    const CliRun run = Run({"lines from a file, stopping part way",
                            [] {
                                Sample();
                                EXPECT_TRUE(client().SlowPress("enter", 9000ms, 2));
                            },
                            {"room", "say", "--file", "-", "--timeout", "1"}, kUnknown, "",
                            "stopped at line 3: the client took the line", {},
                            "first line\nno\nsecond line\nthird line\n"});
    EXPECT_NE(run.err.find("; lines said before it: 1; the lines after it were not sent"),
              std::string::npos)
        << run.err;
    ASSERT_TRUE(client().WaitForRecord(  // settled: the client acted on the second line
        [](const TranscriptRecord& r) { return r.event == "chat" && r.Field("text") == "second line"; },
        30s));
    EXPECT_EQ(Fields("chat", "text"), (std::vector<std::string>{"first line", "second line"}));
}

// What is there: the client's windows, those Lumivex recognises marked.
TEST_F(CliProgram, ClientTreeShowsWhatIsThere) {
    EXPECT_TRUE(client().Reset());
    Sample();
    const CliRun plain = RunCli({"client", "tree"});
    EXPECT_EQ(plain.status, std::optional<unsigned long>(kDone)) << plain.err;
    const std::string out = WithoutCarriageReturns(plain.out);
    EXPECT_EQ(out.rfind("AOL Frame25 \"America Online\"  <- main window\n", 0), 0u) << out;
    for (const char* line : {"\n    AOL Child \"Lumivex Lounge\"  <- chat room\n",
                             "\n      RICHCNTL \"\"  <- chat room input box\n",
                             "  <- welcome window, signed on as \"Practice Pal\"\n"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << "\nin\n" << out;
    }
    const CliRun json = RunCli({"client", "tree", "--json"});
    EXPECT_EQ(json.status, std::optional<unsigned long>(kDone)) << json.err;
    EXPECT_EQ(json.out.rfind("{\"windows\":[{\"depth\":0,\"class\":\"AOL Frame25\"", 0), 0u)
        << json.out;
    EXPECT_NE(json.out.find("\"recognised\":[\"chat room input box\"]"), std::string::npos);
}

TEST_F(CliProgram, AWindowThatNeverOpensIsStatusFourWithinTheTimeout) {
    const struct {
        std::string action;  // what the client never opens
        Arguments arguments;
        std::string err;
    } cases[] = {
        {"member-window", {"ignore", "name", "bob", "--timeout", "1"},
         "timed out after 1 s waiting for a member window"},
        {"im-window", {"im", "send", "Bob", "hi", "--timeout", "1"},
         "timed out after 1 s waiting for the instant-message window"},
        {"write-mail", {"mail", "send", "--to", "a", "--subject", "s", "--timeout", "1"},
         "timed out after 1 s waiting for a complete \"Write Mail\" window"},
        {"popup-menu", {"profile", "read", "Bob", "--timeout", "1"},
         "timed out after 1 s waiting for the profile look-up"},
        {"preferences", {"prefs", "set-mail", "--timeout", "1"},
         "timed out after 1 s waiting for the Preferences window or its Mail Preferences dialog; "
         "no preference was changed"},
    };
    for (const auto& c : cases) {
        const CliRun run = Run({c.action,
                                [&] {
                                    Sample();
                                    EXPECT_TRUE(client().NeverOpen(c.action));
                                },
                                c.arguments, kTimedOut, "", c.err});
        // It waited its second, and gave up within it (the margin is for starting the
        // program and closing what it opened on a busy machine).
        EXPECT_GE(run.elapsed, 1000ms) << c.action;
        EXPECT_LT(run.elapsed, 9000ms) << c.action;
    }
}

TEST_F(CliProgram, BadUsageIsStatusTwoAndReachesNoClient) {
    RunAll({
        {"no command", Sample, {}, kBadUsage, "", "lumivex-cli: no command given"},
        {"unknown command", Sample, {"shout"}, kBadUsage, "", "unknown command \"shout\""},
        {"unknown group command", Sample, {"room", "shout"}, kBadUsage, "",
         "unknown room command \"shout\""},
        {"bad page", Sample, {"mailbox", "list", "--page", "9"}, kBadUsage, "", "--page"},
        {"bad position", Sample, {"ignore", "index", "two"}, kBadUsage, "", "two"},
        {"bad timeout", Sample, {"ignore", "all", "x", "--timeout", "0"}, kBadUsage, "",
         "--timeout"},
        {"no such file", Sample, {"room", "say", "--file", "no-such-file.txt"}, kBadUsage, "",
         "cannot read no-such-file.txt"},
    });
    EXPECT_TRUE(client().Transcript().empty());
    // Without a command, the usage goes to standard error.
    const CliRun run = RunCli({});
    EXPECT_NE(run.err.find("Usage: lumivex-cli [OPTIONS] COMMAND"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("exit status:"), std::string::npos);
}

// Without a fixture: no client runs at all.
TEST(CliProgramWithoutClient, EveryClientCommandSaysSo) {
    for (const Arguments& arguments : std::vector<Arguments>{
             {"account", "name"}, {"room", "say", "hi"}, {"ignore", "all", "x", "--timeout", "1"},
             {"mail", "close"}, {"profile", "read", "Bob"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, std::optional<unsigned long>(kNotThere)) << arguments[0];
        EXPECT_NE(run.err.find("no chat client is running"), std::string::npos)
            << arguments[0] << ": " << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Every format but chat writes UTF-8, whatever the argument held; into a pipe the bytes go
// as they are (a console gets them through its Unicode output). The chat format stays in
// the client's code page.
TEST(CliProgramWithoutClient, FadesWriteUtf8BytesIntoAPipe) {
    struct Case {
        Arguments arguments;
        std::vector<std::string> written;  // byte sequences the output holds
        std::string not_written;
    };
    const Case cases[] = {
        {{"fade", "--format", "html", "--colors", "FF0000,0000FF", "\xF0\x9F\x98\x80 caf\xC3\xA9"},
         {"\xF0\x9F\x98\x80</span>", "\xC3\xA9</span>"}, "\xE9<"},
        {{"fade", "--format", "ansi", "--colors", "FF0000,0000FF", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"},
         {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"}, "?"},
        {{"fade", "--colors", "FF0000,0000FF", "caf\xC3\xA9"}, {"\xE9"}, "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        const CliRun run = test_support::RunCliUtf8(c.arguments);
        EXPECT_EQ(run.status, std::optional<unsigned long>(kDone)) << run.err;
        for (const std::string& bytes : c.written) {
            EXPECT_NE(run.out.find(bytes), std::string::npos) << c.arguments[2] << ": " << run.out;
        }
        EXPECT_EQ(run.out.find(c.not_written), std::string::npos) << c.arguments[2] << ": " << run.out;
    }
}

// On a console the same text arrives through the console's Unicode output: its cells
// show the emoji, the flag and the accent, whatever the console's code page.
TEST(CliProgramWithoutClient, FadesShowEveryCharacterOnAConsole) {
    const std::string text = "\xF0\x9F\x98\x80 \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 caf\xC3\xA9";
    const CliRun run = test_support::RunCliIntoConsole(
        {"fade", "--format", "bbcode", "--colors", "FF0000,FF0000", text});
    EXPECT_EQ(run.status, std::optional<unsigned long>(kDone)) << run.err;
    EXPECT_EQ(run.out, "[color=#FF0000]" + text + "[/color]");
}

}  // namespace
}  // namespace lumivex
