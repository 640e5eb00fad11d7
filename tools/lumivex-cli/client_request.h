#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "util/wait_limit.h"

namespace lumivex::cli {

// The client operations lumivex-cli offers, one per command.
enum class ClientAction {
    kRoomSay,            // room say TEXT
    kRoomSayFile,        // room say --file FILE
    kRoomSayBoldInitials,// room say --bold-initials TEXT
    kRoomCaption,        // room caption
    kMembersList,        // members list
    kMembersCount,       // members count
    kIgnoreIndex,        // ignore index N
    kIgnoreName,         // ignore name NAME
    kIgnoreFirst,        // ignore first PART
    kUnignoreFirst,      // ignore first PART --say unignored
    kIgnoreAll,          // ignore all PART
    kKeywordGo,          // keyword go TEXT
    kKeywordLink,        // keyword link 21|2|61 TEXT
    kMenuRun,            // menu run MENU ITEM
    kMenuRunText,        // menu run --text TEXT
    kMenuToolbar,        // menu toolbar ICON KEY...
    kImSend,             // im send NAME MESSAGE
    kImConversation,     // im conversation
    kImLast,             // im last
    kImSender,           // im sender
    kImReply,            // im reply TEXT
    kImOn,               // im on [--for NAME]
    kImOff,              // im off [--for NAME]
    kImBuddyName,        // im buddy-name
    kMailSend,           // mail send
    kMailForward,        // mail forward
    kMailClose,          // mail close
    kMailErrors,         // mail errors
    kMailboxCount,       // mailbox count
    kMailboxList,        // mailbox list
    kMailboxRead,        // mailbox read ROW
    kMailboxOpen,        // mailbox open ROW
    kMailboxDelete,      // mailbox delete ROW
    kMailboxDeleteFrom,  // mailbox delete-from NAME
    kMailboxKeepOnlyFrom,// mailbox keep-only-from NAME
    kMailboxDeleteDuplicates,  // mailbox delete-duplicates
    kProfileRead,        // profile read NAME
    kPrefsSetMail,       // prefs set-mail
    kAccountName,        // account name
    kAccountMaster,      // account master
    kTransferStatus,     // transfer status
    kClientTree,         // client tree
};

// Which of the client's mail lists a mailbox command works on: a page of the mailbox
// window (1 to 3) or the "Incoming/Saved Mail" window.
struct MailListChoice {
    int page = 1;
    bool saved = false;
    bool operator==(const MailListChoice&) const = default;
};

// A client command as parsed: what to do and with what. Texts are as the terminal wrote
// them; the command converts them to the client's code page.
struct ClientRequest {
    ClientAction action = ClientAction::kAccountName;
    std::string command;        // the words that named it, e.g. "mailbox list"
    std::string text;           // the command's main text: a line, name, part, keyword ...
    std::string recipient;      // im send NAME; im on/off --for NAME; mail --to
    std::string subject;        // mail send --subject
    std::optional<std::string> file;  // --file: read the text from it ("-": standard input)
    int number = 0;             // ignore index N; mailbox ROW; menu MENU; menu toolbar ICON
    int item = 0;               // menu run MENU ITEM
    std::string link;           // keyword link: "21", "2" or "61"
    std::vector<std::string> keys;  // menu toolbar: "down", "up", "right"
    MailListChoice list;
    bool dry_run = false;       // sweeps: list what would go, delete nothing
    bool drop_prefix = false;   // mail forward: drop the five-character "Fwd: " prefix
    bool without_me = false;    // members list: leave out the signed-on name
    bool json = false;
    WaitLimit limit;            // --timeout
};

}  // namespace lumivex::cli
