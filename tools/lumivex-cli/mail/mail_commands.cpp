// mail: writing and forwarding mail, closing the mail windows, the client's error window.
#include "mail/mail_commands.h"

#include <vector>

#include "client/mail/close_mail_windows.h"
#include "client/mail/error_window.h"
#include "client/mail/forward_open_mail.h"
#include "client/mail/open_mail.h"
#include "client/mail/send_new_mail.h"

namespace lumivex::cli {
namespace {

std::vector<std::string> ErrorEntries() {
    std::vector<std::string> entries;
    const std::int32_t count = CountErrorEntries();
    for (std::int32_t n = 1; n <= count; ++n) entries.push_back(ReadErrorEntry(n));
    return entries;
}

int Run(const MailSend& send, CommandContext& context) {
    const auto recipients = context.ClientArgument(send.to);
    if (!recipients) return kBadUsage;
    const auto subject = context.ClientArgument(send.subject);
    if (!subject) return kBadUsage;
    const auto text = context.TextOrFile(send.text.text, send.text.file);
    if (!text) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    const Waited<PressOutcome> written = SendNewMail(*recipients, *subject, *text, context.limit());
    if (written.timed_out()) {
        return context.TimedOut("a complete \"Write Mail\" window",
                                "nothing was typed; a window that opened is left as it is");
    }
    switch (written.value) {
        case PressOutcome::kDone: return context.Done();
        case PressOutcome::kNotDone:
            return context.Fail(kFailed, "the mail was not sent: the texts or the press of send "
                                         "did not reach the composer, or it is still open");
        case PressOutcome::kUnknown: break;
    }
    return context.Fail(kUnknown, context.MayHaveHappened(
                                      "the press of send", "the mail may still go: look in the "
                                                           "client before sending it again"));
}

int Run(const MailForward& forward, CommandContext& context) {
    const auto recipients = context.ClientArgument(forward.to);
    if (!recipients) return kBadUsage;
    const auto text = context.TextOrFile(forward.text.text, forward.text.file);
    if (!text) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    const Waited<ForwardEnd> forwarded =
        ForwardOpenMail(*recipients, *text, forward.drop_prefix, context.limit());
    if (forwarded.value == ForwardEnd::kMaybeSent) {
        return context.Fail(kUnknown, context.MayHaveHappened(
                                          "the press of send", "the mail may still go: look in "
                                                               "the client before forwarding it "
                                                               "again"));
    }
    if (forwarded.timed_out() || forwarded.value == ForwardEnd::kUnfinished) {
        return context.TimedOut("the forwarding composer, or the client taking the mail",
                                "the windows are left as they are");
    }
    switch (forwarded.value) {
        case ForwardEnd::kNoOpenMail:
            return context.Fail(kNotThere, "no mail is open for reading in the client");
        case ForwardEnd::kErrorWindow: {
            std::string entries;
            for (const std::string& entry : ErrorEntries()) {
                entries += (entries.empty() ? "" : "; ") + entry;
            }
            return context.Fail(kFailed, "the client showed its Error window (" + entries +
                                             "); the windows are left open");
        }
        default: break;
    }
    return context.Done();
}

int Run(const MailClose&, CommandContext& context) {
    if (const auto no_client = context.NeedClient()) return *no_client;
    if (CloseMailWindows(context.limit()) == Completion::kTimedOut) {
        return context.TimedOut("the mail windows to close",
                                "the windows that would not close are left open");
    }
    return context.Done();
}

int Run(const MailErrors&, CommandContext& context) {
    if (LocateErrorWindow() == nullptr) {
        if (const auto no_client = context.NeedClient()) return *no_client;
        return context.Fail(kNotThere, "the client's Error window is not open");
    }
    const std::vector<std::string> entries = ErrorEntries();
    context.report().JsonNumber("count", static_cast<long long>(entries.size()));
    context.report().Names("entries", entries);
    return context.Done();
}

}  // namespace

int RunCommand(const MailRequest& request, CommandContext& context) {
    return std::visit([&context](const auto& command) { return Run(command, context); },
                      request);
}

}  // namespace lumivex::cli
