// mailbox: counting, listing, reading, opening and deleting mail, and the clean-up sweeps
// (with --dry-run, a preview that deletes nothing).
#include <vector>

#include "client/mailbox/mail_deletion.h"
#include "client/mailbox/mail_list_steps.h"
#include "client/mailbox/mail_sweeps.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
#include "commands/group_commands.h"
#include "mail_sweep_preview.h"

namespace lumivex::cli {
namespace {

// The mail list a command works on, found once the command starts.
struct ChosenList {
    // Null when the chosen window is not found; RunMailboxCommand stops on that before any body
    // runs.
    WindowHandle window = nullptr;
    // The list control whose rows the bodies count and read.
    WindowHandle list = nullptr;
    std::string name;  // "1" to "3", or "saved"
};

// Saved mail is a single list. Otherwise choice.page picks the mailbox page and names the list by
// its number, e.g. page 2 gives "2".
ChosenList Choose(const MailListChoice& choice) {
    if (choice.saved) return {LocateSavedMail(), SavedMailList(), "saved"};
    return {LocateMailbox(), MailboxList(choice.page), std::to_string(choice.page)};
}

// Used both when the window is missing at the start and when a sweep stops with kNoWindow. A
// missing client is reported ahead of the missing window.
int NoWindow(CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    return context.Fail(kNotThere, context.request().list.saved
                                       ? "the \"Incoming/Saved Mail\" window is not open"
                                       : "the mailbox window is not open");
}

// Rows count from 0, so with 3 rows, row 3 gives "no mail at row 3 (the list has 3)".
int NoRow(CommandContext& context, int count) {
    return context.Fail(kNotThere, "no mail at row " + std::to_string(context.request().number) +
                                       " (the list has " + std::to_string(count) + ")");
}

// Each row is paired with its 0-based index, read in list order, so reported numbers match the
// ones read, open and delete take.
std::vector<NumberedMailRow> ReadRows(WindowHandle list) {
    std::vector<NumberedMailRow> rows;
    const int count = MailListCount(list);
    for (int row = 0; row < count; ++row) rows.push_back({row, ReadMailRowInList(list, row)});
    return rows;
}

int Count(CommandContext& context, const ChosenList& chosen) {
    const MailListChoice& choice = context.request().list;
    context.report().JsonText("list", chosen.name);
    // The count comes from the count functions for the saved list or the page, not from the list
    // control that List reads.
    context.report().Number("count", choice.saved ? CountSavedMail() : CountMail(choice.page));
    return context.Done();
}

int List(CommandContext& context, const ChosenList& chosen) {
    const std::vector<NumberedMailRow> rows = ReadRows(chosen.list);
    context.report().JsonText("list", chosen.name);
    // count is the number of rows actually read, so here it matches the rows reported.
    context.report().JsonNumber("count", static_cast<long long>(rows.size()));
    context.report().MailRows(rows);
    return context.Done();
}

int Read(CommandContext& context, const ChosenList& chosen) {
    const int row = context.request().number;
    const int count = MailListCount(chosen.list);
    // A row at or past the count is reported through NoRow before anything is done in the client.
    if (row >= count) return NoRow(context, count);
    context.report().JsonText("list", chosen.name);
    context.report().MailRows({{row, ReadMailRowInList(chosen.list, row)}});
    return context.Done();
}

int Open(CommandContext& context, const ChosenList& chosen) {
    const MailListChoice& choice = context.request().list;
    const int row = context.request().number;
    const int count = MailListCount(chosen.list);
    if (row >= count) return NoRow(context, count);
    // The open uses the saved or page variant with the same row index that passed the count check.
    const bool opened = choice.saved ? OpenSavedMail(row) : OpenMail(choice.page, row);
    if (!opened) return context.Fail(kFailed, "the client did not take the selection");
    return context.Done();
}

int Delete(CommandContext& context, const ChosenList& chosen) {
    const int row = context.request().number;
    const int count = MailListCount(chosen.list);
    if (row >= count) return NoRow(context, count);
    const PressOutcome deleted = context.request().list.saved
                                     ? DeleteSavedMail(row, context.limit())
                                     : DeleteMail(row, context.limit());
    // kDone succeeds and kNotDone is kFailed. kUnknown falls out of the switch to a message saying
    // the delete may still happen.
    switch (deleted) {
        case PressOutcome::kDone: return context.Done();
        case PressOutcome::kNotDone:
            return context.Fail(kFailed, "the client kept the mail in its list");
        case PressOutcome::kUnknown: break;
    }
    return context.Fail(kUnknown, context.MayHaveHappened(
                                      "the press of delete", "the mail may still go: list the "
                                                             "mailbox before deleting again"));
}

// kMailboxDeleteDuplicates, and any action not named above, maps to the duplicate sweep.
MailSweepKind SweepKindOf(ClientAction action) {
    if (action == ClientAction::kMailboxDeleteFrom) return MailSweepKind::kDeleteFrom;
    if (action == ClientAction::kMailboxKeepOnlyFrom) return MailSweepKind::kKeepOnlyFrom;
    return MailSweepKind::kDeleteDuplicates;
}

// The dry run reads every row once and asks RowsASweepWouldDelete which rows would go. It reports
// those rows with dry_run set and presses nothing in the client.
int PreviewSweep(CommandContext& context, const ChosenList& chosen, std::string_view name) {
    std::vector<MailRow> rows;
    for (const NumberedMailRow& row : ReadRows(chosen.list)) rows.push_back(row.mail);
    const std::vector<NumberedMailRow> doomed =
        RowsASweepWouldDelete(rows, SweepKindOf(context.request().action), name);
    context.report().JsonText("list", chosen.name);
    context.report().JsonFlag("dry_run", true);
    context.report().JsonNumber("count", static_cast<long long>(doomed.size()));
    context.report().MailRows(doomed);
    return context.Done();
}

int Sweep(CommandContext& context, const ChosenList& chosen) {
    const ClientRequest& request = context.request();
    std::string name;
    // The duplicate sweep takes no name, so only the two name sweeps convert request.text. A
    // failed conversion is a usage error.
    if (request.action != ClientAction::kMailboxDeleteDuplicates) {
        const auto converted = context.ClientArgument(request.text);
        if (!converted) return kBadUsage;
        name = *converted;
    }
    // The dry-run check comes after the conversion, so a preview matches against the same
    // converted name the real sweep would use.
    if (request.dry_run) return PreviewSweep(context, chosen, name);

    Waited<SweepReport> swept;
    switch (request.action) {
        case ClientAction::kMailboxDeleteFrom: swept = DeleteMailFrom(name, context.limit()); break;
        case ClientAction::kMailboxKeepOnlyFrom:
            swept = KeepOnlyMailFrom(name, context.limit());
            break;
        default:
            // Only the duplicate sweep takes the saved-or-page choice; DeleteMailFrom and
            // KeepOnlyMailFrom get just the name and the limit.
            swept = request.list.saved ? DeleteDuplicateSavedMail(nullptr, false, context.limit())
                                       : DeleteDuplicateMail(nullptr, false, context.limit());
            break;
    }
    const SweepReport& report = swept.value;
    // Built once for every failure message, e.g. "2 mail(s) were deleted before it stopped".
    const std::string deleted = std::to_string(report.deleted) + " mail(s) were deleted before";
    // The timeout is checked first; once the wait has run out, the stop reason is not read.
    if (swept.timed_out()) return context.TimedOut("the sweep to end", deleted + " it stopped");
    // Each stop has its own status: a refused delete or a client that stopped answering is
    // kFailed, an unanswered press is kUnknown, and a window that went away goes to NoWindow.
    switch (report.stop) {
        case SweepStop::kNoWindow: return NoWindow(context);
        case SweepStop::kDeleteRefused:
            return context.Fail(kFailed, "the client kept row " + std::to_string(report.stop_row) +
                                             " through every press of delete; " + deleted);
        case SweepStop::kClientGone:
            return context.Fail(kFailed, "the client stopped answering at row " +
                                             std::to_string(report.stop_row) + "; " + deleted);
        case SweepStop::kUnanswered:
            return context.Fail(kUnknown, context.MayHaveHappened(
                                              "the press of delete for row " +
                                                  std::to_string(report.stop_row),
                                              "that mail may still go; " + deleted));
        case SweepStop::kNone: break;
    }
    // The list name and the deleted count are reported only when the sweep stopped with kNone.
    context.report().JsonText("list", chosen.name);
    context.report().Number("deleted", report.deleted);
    return context.Done();
}

}  // namespace

int RunMailboxCommand(CommandContext& context) {
    // The list is found once here and passed to every body, so a missing window is reported before
    // any action's own work.
    const ChosenList chosen = Choose(context.request().list);
    if (chosen.window == nullptr) return NoWindow(context);
    switch (context.request().action) {
        case ClientAction::kMailboxCount: return Count(context, chosen);
        case ClientAction::kMailboxList: return List(context, chosen);
        case ClientAction::kMailboxRead: return Read(context, chosen);
        case ClientAction::kMailboxOpen: return Open(context, chosen);
        case ClientAction::kMailboxDelete: return Delete(context, chosen);
        case ClientAction::kMailboxDeleteFrom:
        case ClientAction::kMailboxKeepOnlyFrom:
        case ClientAction::kMailboxDeleteDuplicates: return Sweep(context, chosen);
        default: break;
    }
    // Any action outside the mailbox group ends as kBadUsage.
    return context.Fail(kBadUsage, "not a mailbox command");
}

}  // namespace lumivex::cli
