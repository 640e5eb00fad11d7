// mailbox: counting, listing, reading, opening and deleting mail, and the clean-up sweeps
// (with --dry-run, a preview that deletes nothing).
#include "mailbox/mailbox_commands.h"

#include <optional>
#include <vector>

#include "client/mailbox/mail_deletion.h"
#include "client/mailbox/mail_list_steps.h"
#include "client/mailbox/mail_sweeps.h"
#include "client/mailbox/mailbox.h"
#include "client/mailbox/saved_mail.h"
#include "mailbox/mail_sweep_preview.h"

namespace lumivex::cli {
namespace {

// The mail list a command works on, found once the command starts.
struct ChosenList {
    WindowHandle window = nullptr;
    WindowHandle list = nullptr;
    std::string name;  // "1" to "3", or "saved"
};

ChosenList Choose(const MailListChoice& choice) {
    if (choice.saved) return {LocateSavedMail(), SavedMailList(), "saved"};
    // (lumivex::MailboxList is the library's list control, not the request of that name.)
    return {LocateMailbox(), lumivex::MailboxList(choice.page), std::to_string(choice.page)};
}

int NoWindow(const MailListChoice& choice, CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    return context.Fail(kNotThere, choice.saved
                                       ? "the \"Incoming/Saved Mail\" window is not open"
                                       : "the mailbox window is not open");
}

int NoRow(CommandContext& context, int row, int count) {
    return context.Fail(kNotThere, "no mail at row " + std::to_string(row) +
                                       " (the list has " + std::to_string(count) + ")");
}

// A list the client did not answer for: its rows are not known, and nothing was done.
int NoAnswer(CommandContext& context, const std::string& done) {
    return context.TimedOut("the client to answer (the mail list could not be read)", done);
}

// The rows of the list; nullopt when its count was not answered.
std::optional<std::vector<NumberedMailRow>> ReadRows(WindowHandle list, WaitLimit limit) {
    const std::optional<int> count = MailListCount(list, limit);
    if (!count) return std::nullopt;
    std::vector<NumberedMailRow> rows;
    for (int row = 0; row < *count; ++row) rows.push_back({row, ReadMailRowInList(list, row)});
    return rows;
}

int Run(const MailboxCount&, const ChosenList& chosen, CommandContext& context) {
    const std::optional<int> count = MailListCount(chosen.list, context.limit());
    if (!count) return NoAnswer(context, "nothing was counted");
    context.report().JsonText("list", chosen.name);
    context.report().Number("count", *count);
    return context.Done();
}

int Run(const MailboxList&, const ChosenList& chosen, CommandContext& context) {
    const auto rows = ReadRows(chosen.list, context.limit());
    if (!rows) return NoAnswer(context, "nothing was listed");
    context.report().JsonText("list", chosen.name);
    context.report().JsonNumber("count", static_cast<long long>(rows->size()));
    context.report().MailRows(*rows);
    return context.Done();
}

int Run(const MailboxRead& read, const ChosenList& chosen, CommandContext& context) {
    const int row = read.row;
    const std::optional<int> count = MailListCount(chosen.list, context.limit());
    if (!count) return NoAnswer(context, "nothing was read");
    if (row >= *count) return NoRow(context, row, *count);
    context.report().JsonText("list", chosen.name);
    context.report().MailRows({{row, ReadMailRowInList(chosen.list, row)}});
    return context.Done();
}

int Run(const MailboxOpen& open, const ChosenList& chosen, CommandContext& context) {
    const MailListChoice& choice = open.list;
    const int row = open.row;
    const std::optional<int> count = MailListCount(chosen.list, context.limit());
    if (!count) return NoAnswer(context, "nothing was opened");
    if (row >= *count) return NoRow(context, row, *count);
    const bool opened = choice.saved ? OpenSavedMail(row) : OpenMail(choice.page, row);
    if (!opened) return context.Fail(kFailed, "the client did not take the selection");
    return context.Done();
}

int Run(const MailboxDelete& remove, const ChosenList& chosen, CommandContext& context) {
    const int row = remove.row;
    const Deadline deadline(context.limit());
    const std::optional<int> count = MailListCount(chosen.list, RemainingLimit(deadline));
    if (!count) return NoAnswer(context, "nothing was deleted");
    if (row >= *count) return NoRow(context, row, *count);
    const RowDeletion deleted = remove.list.saved
                                    ? DeleteSavedMail(row, RemainingLimit(deadline))
                                    : DeleteMail(row, RemainingLimit(deadline));
    switch (deleted) {
        case RowDeletion::kDeleted: return context.Done();
        case RowDeletion::kKept:
            return context.Fail(kFailed, "the client kept the mail in its list");
        case RowDeletion::kNoSuchRow:
            return context.Fail(kNotThere, "no mail at row " + std::to_string(row) +
                                               " any more; nothing was deleted");
        case RowDeletion::kNoAnswer: return NoAnswer(context, "nothing was deleted");
        case RowDeletion::kUnknown: break;
    }
    return context.Fail(kUnknown, context.MayHaveHappened(
                                      "the press of delete", "the mail may still go: list the "
                                                             "mailbox before deleting again"));
}

int PreviewSweep(const MailboxSweep& sweep, const ChosenList& chosen, std::string_view name,
                 CommandContext& context) {
    const auto read = ReadRows(chosen.list, context.limit());
    if (!read) return NoAnswer(context, "nothing was deleted");
    std::vector<MailRow> rows;
    for (const NumberedMailRow& row : *read) rows.push_back(row.mail);
    const std::vector<NumberedMailRow> doomed =
        RowsASweepWouldDelete(rows, sweep.kind, name);
    context.report().JsonText("list", chosen.name);
    context.report().JsonFlag("dry_run", true);
    context.report().JsonNumber("count", static_cast<long long>(doomed.size()));
    context.report().MailRows(doomed);
    return context.Done();
}

int Run(const MailboxSweep& sweep, const ChosenList& chosen, CommandContext& context) {
    std::string name;
    if (sweep.kind != MailSweepKind::kDeleteDuplicates) {
        const auto converted = context.ClientArgument(sweep.name);
        if (!converted) return kBadUsage;
        name = *converted;
    }
    if (sweep.dry_run) return PreviewSweep(sweep, chosen, name, context);

    Waited<SweepReport> swept;
    switch (sweep.kind) {
        case MailSweepKind::kDeleteFrom: swept = DeleteMailFrom(name, context.limit()); break;
        case MailSweepKind::kKeepOnlyFrom: swept = KeepOnlyMailFrom(name, context.limit()); break;
        case MailSweepKind::kDeleteDuplicates:
            swept = sweep.list.saved ? DeleteDuplicateSavedMail(nullptr, false, context.limit())
                                     : DeleteDuplicateMail(nullptr, false, context.limit());
            break;
    }
    const SweepReport& report = swept.value;
    const std::string deleted = std::to_string(report.deleted) + " mail(s) were deleted before";
    if (swept.timed_out()) return context.TimedOut("the sweep to end", deleted + " it stopped");
    switch (report.stop) {
        case SweepStop::kNoWindow: return NoWindow(sweep.list, context);
        case SweepStop::kDeleteRefused:
            return context.Fail(kFailed, "the client kept row " + std::to_string(report.stop_row) +
                                             " in its list after the press of delete; " + deleted +
                                             " it stopped");
        case SweepStop::kNoAnswer:
            return NoAnswer(context, deleted + " the client stopped answering" +
                                         (report.stop_row < 0 ? std::string()
                                                              : " at row " +
                                                                    std::to_string(report.stop_row)));
        case SweepStop::kUnanswered:
            return context.Fail(kUnknown, context.MayHaveHappened(
                                              "the press of delete for row " +
                                                  std::to_string(report.stop_row),
                                              "that mail may still go; " + deleted + " it"));
        case SweepStop::kNone: break;
    }
    context.report().JsonText("list", chosen.name);
    context.report().Number("deleted", report.deleted);
    return context.Done();
}

}  // namespace

int RunCommand(const MailboxRequest& request, CommandContext& context) {
    // Every mailbox command works on one mail list, found once as it starts.
    const MailListChoice& choice =
        std::visit([](const auto& command) -> const MailListChoice& { return command.list; },
                   request);
    const ChosenList chosen = Choose(choice);
    if (chosen.window == nullptr) return NoWindow(choice, context);
    return std::visit(
        [&](const auto& command) { return Run(command, chosen, context); }, request);
}

}  // namespace lumivex::cli
