#pragma once
// What the mailbox commands ask for. Texts are as the terminal wrote them; the command
// converts them to the client's code page.
#include <string>
#include <variant>

namespace lumivex::cli {

// Which of the client's mail lists a mailbox command works on: a page of the mailbox
// window (1 to 3) or the "Incoming/Saved Mail" window.
struct MailListChoice {
    int page = 1;
    bool saved = false;
    bool operator==(const MailListChoice&) const = default;
};

// mailbox count [--page N | --saved]
struct MailboxCount {
    MailListChoice list;
    bool operator==(const MailboxCount&) const = default;
};

// mailbox list [--page N | --saved]
struct MailboxList {
    MailListChoice list;
    bool operator==(const MailboxList&) const = default;
};

// mailbox read ROW | mailbox open ROW [--page N | --saved]
struct MailboxRead {
    MailListChoice list;
    int row = 0;  // from 0
    bool operator==(const MailboxRead&) const = default;
};
struct MailboxOpen {
    MailListChoice list;
    int row = 0;
    bool operator==(const MailboxOpen&) const = default;
};

// mailbox delete ROW [--saved]: the mailbox's first page, or the saved mail
struct MailboxDelete {
    MailListChoice list;
    int row = 0;
    bool operator==(const MailboxDelete&) const = default;
};

// The clean-up sweeps of the mailbox.
enum class MailSweepKind { kDeleteFrom, kKeepOnlyFrom, kDeleteDuplicates };

// mailbox delete-from NAME | keep-only-from NAME | delete-duplicates [--saved]
struct MailboxSweep {
    MailSweepKind kind = MailSweepKind::kDeleteFrom;
    std::string name;          // the sender of the sender sweeps
    MailListChoice list;       // delete-duplicates --saved
    bool dry_run = false;      // list what would go, delete nothing
    bool operator==(const MailboxSweep&) const = default;
};

using MailboxRequest = std::variant<MailboxCount, MailboxList, MailboxRead, MailboxOpen,
                                    MailboxDelete, MailboxSweep>;

}  // namespace lumivex::cli
