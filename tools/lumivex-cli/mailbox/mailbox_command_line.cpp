// The command line of the mailbox commands.
#include "mailbox/mailbox_command_line.h"

namespace lumivex::cli {
namespace {

// --saved, and with `pages` --page N: which mail list (page 1 by default).
void AddMailListOptions(CLI::App& command, ParseState& state, MailListChoice& list,
                        bool pages) {
    const CLI::Option* saved = command.add_flag(
        "--saved", list.saved, "the \"Incoming/Saved Mail\" window instead of the mailbox");
    if (pages) {
        const CLI::Option* page =
            command
                .add_option("--page", list.page,
                            "the mailbox window's tab page, 1 to 3 (default 1: new mail)")
                ->type_name("N")
                ->check(CLI::Range(1, 3).description(""));
        Exclusive(state, page, saved);
    }
}

// A row argument: the mail's row, from 0.
void AddRow(CLI::App& command, int& row) {
    AddNumber(command, "ROW", row, "the mail's row, from 0")
        ->required()
        ->check(CLI::NonNegativeNumber.description(""));
}

// A clean-up sweep, which can show what it would delete first.
AddedCommand<MailboxSweep> AddSweep(ParseState& state, CLI::App& mailbox,
                                    const std::string& name, const std::string& description,
                                    const std::string& examples, MailSweepKind kind,
                                    const RequestSink<MailboxRequest>& chosen) {
    auto added =
        AddClientCommand<MailboxSweep>(state, mailbox, name, description, examples, chosen);
    added.request.kind = kind;
    added.command.add_flag("--dry-run", added.request.dry_run,
                           "print the rows that would be deleted, and delete nothing");
    AddTimeoutOption(added.command, state);
    AddJsonOption(added.command, state);
    return added;
}

}  // namespace

void AddMailboxCommands(CLI::App& mailbox, ParseState& state,
                        const RequestSink<MailboxRequest>& chosen) {
    auto [count, counted] = AddClientCommand<MailboxCount>(
        state, mailbox, "count", "print the number of mails",
        "  lumivex-cli mailbox count\n"
        "  lumivex-cli mailbox count --page 2\n"
        "  lumivex-cli mailbox count --saved\n",
        chosen);
    AddMailListOptions(count, state, counted.list, true);
    AddTimeoutOption(count, state);
    AddJsonOption(count, state);

    auto [list, listed] = AddClientCommand<MailboxList>(
        state, mailbox, "list",
        "print every mail: its row (from 0), sender and subject, separated by TAB",
        "  lumivex-cli mailbox list\n"
        "  lumivex-cli mailbox list --saved --json\n",
        chosen);
    AddMailListOptions(list, state, listed.list, true);
    AddTimeoutOption(list, state);
    AddJsonOption(list, state);

    auto [read, mail_read] = AddClientCommand<MailboxRead>(
        state, mailbox, "read", "print the sender and the subject of mail ROW",
        "  lumivex-cli mailbox read 0 --json\n", chosen);
    AddRow(read, mail_read.row);
    AddMailListOptions(read, state, mail_read.list, true);
    AddTimeoutOption(read, state);
    AddJsonOption(read, state);

    auto [open, opened] = AddClientCommand<MailboxOpen>(
        state, mailbox, "open", "open mail ROW for reading, as Enter on it does",
        "  lumivex-cli mailbox open 2\n"
        "  lumivex-cli mailbox open 0 --saved\n",
        chosen);
    AddRow(open, opened.row);
    AddMailListOptions(open, state, opened.list, true);
    AddTimeoutOption(open, state);

    auto [remove, removed] = AddClientCommand<MailboxDelete>(
        state, mailbox, "delete",
        "delete mail ROW of the mailbox's first page (or of the saved mail)",
        "  lumivex-cli mailbox delete 0\n  lumivex-cli mailbox delete 3 --saved\n", chosen);
    AddRow(remove, removed.row);
    AddMailListOptions(remove, state, removed.list, false);
    AddTimeoutOption(remove, state);

    for (const MailSweepKind kind : {MailSweepKind::kDeleteFrom, MailSweepKind::kKeepOnlyFrom}) {
        const bool from = kind == MailSweepKind::kDeleteFrom;
        auto [sweep, swept] = AddSweep(
            state, mailbox, from ? "delete-from" : "keep-only-from",
            from ? "delete every mail from NAME (letter case ignored) on the mailbox's first page"
                 : "delete every mail not from NAME on the mailbox's first page, up to the first "
                   "row without a sender",
            from ? "  lumivex-cli mailbox delete-from Spammer --dry-run\n"
                   "  lumivex-cli mailbox delete-from Spammer --timeout 120\n"
                 : "  lumivex-cli mailbox keep-only-from \"Some Member\" --dry-run --json\n",
            kind, chosen);
        AddText(sweep, "NAME", swept.name, "the sender's screen name")->required();
    }

    auto [duplicates, duplicates_swept] = AddSweep(
        state, mailbox, "delete-duplicates",
        "delete the later mails of every group with the same sender and subject (letter "
        "case counts); the first of each group stays",
        "  lumivex-cli mailbox delete-duplicates --dry-run\n"
        "  lumivex-cli mailbox delete-duplicates --saved\n",
        MailSweepKind::kDeleteDuplicates, chosen);
    AddMailListOptions(duplicates, state, duplicates_swept.list, false);
}

}  // namespace lumivex::cli
