// mail: writing and forwarding mail, closing the mail windows, the client's error window.
#include "mail/mail_commands.h"

#include <vector>

#include "client/mail/close_mail_windows.h"
#include "client/mail/error_window.h"
#include "client/mail/forward_open_mail.h"
#include "client/mail/open_mail.h"
#include "client/mail/send_new_mail.h"
#include "common/standard_error_note.h"

namespace lumivex::cli {
namespace {

std::vector<std::string> ErrorEntries() {
    return ReadErrorEntries(LocateErrorWindow());
}

// The entries of the "Error" window a send brought, for a message: "a; b".
std::string JoinedEntries(WindowHandle error_window) {
    std::string joined;
    for (const std::string& entry : ReadErrorEntries(error_window)) {
        joined += (joined.empty() ? "" : "; ") + entry;
    }
    return joined;
}

int Run(const MailSend& send, CommandContext& context) {
    const auto recipients = context.ClientArgument(send.to);
    if (!recipients) return kBadUsage;
    const auto subject = context.ClientArgument(send.subject);
    if (!subject) return kBadUsage;
    const auto text = context.TextOrFile(send.text.text, send.text.file);
    if (!text) return kBadUsage;
    if (const auto no_client = context.NeedClient()) return *no_client;
    const Waited<WrittenMail> written = SendNewMail(*recipients, *subject, *text, context.limit());
    switch (written.value.end) {
        case NewMailEnd::kSent: return context.Done();
        case NewMailEnd::kRefused:
            return context.Fail(kFailed, "the mail was not sent: the client showed its Error "
                                         "window (" + JoinedEntries(written.value.error_window) +
                                         "); the composer is left open");
        case NewMailEnd::kNotSent:
            return context.Fail(kFailed, "the mail was not sent: the texts or the press of send "
                                         "did not reach the composer; it is left open");
        case NewMailEnd::kNoComposer:
            return context.TimedOut("a complete \"Write Mail\" window",
                                    "nothing was typed or pressed; the windows are left as they "
                                    "are");
        case NewMailEnd::kMaybeSent: break;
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
    const Waited<ForwardedMail> forwarded =
        ForwardOpenMail(*recipients, *text, forward.drop_prefix, context.limit());
    if (forwarded.value.end == ForwardEnd::kNoOpenMail)
        return context.Fail(kNotThere, "no mail is open for reading in the client");
    // The open mail is a window the user opened: say which one was used.
    Note("mail forward", "the open mail \"" + forwarded.value.original + "\"");
    switch (forwarded.value.end) {
        case ForwardEnd::kSent: return context.Done();
        case ForwardEnd::kErrorWindow:
            return context.Fail(kFailed, "the mail was not forwarded: the client showed its Error "
                                         "window (" + JoinedEntries(forwarded.value.error_window) +
                                         "); the windows are left open");
        case ForwardEnd::kNotSent:
            return context.Fail(kFailed, "the mail was not forwarded: the texts or the press of "
                                         "send did not reach the composer; the windows are left "
                                         "open");
        case ForwardEnd::kUnfinished:
            return context.TimedOut("the forwarding composer",
                                    "nothing was typed or pressed; the windows are left as they "
                                    "are");
        case ForwardEnd::kNoOpenMail:
        case ForwardEnd::kMaybeSent: break;
    }
    return context.Fail(kUnknown, context.MayHaveHappened(
                                      "the press of send", "the mail may still go: look in "
                                                           "the client before forwarding it "
                                                           "again"));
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
