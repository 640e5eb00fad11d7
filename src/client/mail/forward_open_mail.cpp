#include "client/mail/forward_open_mail.h"

#include "chatlink/client_tree.h"
#include "client/mail/forward_subject.h"
#include "client/mail/mail_composer.h"
#include "client/shared/client_classes.h"
#include "client/shared/pumping_wait.h"
#include "client/shared/shared_steps.h"
#include "client/mail/error_window.h"
#include "client/mail/open_mail.h"
#include "platform/message_pump.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"
#include "util/window_text.h"

namespace lumivex {
namespace {

Waited<ForwardEnd> Unfinished() {
    return {ForwardEnd::kUnfinished, Completion::kTimedOut};
}

}  // namespace

Waited<ForwardEnd> ForwardOpenMail(std::string_view recipients, std::string_view text,
                                   bool drop_prefix, WaitLimit limit) {
    return ForwardOpenMail(recipients, text, drop_prefix, WaitSeconds, limit);
}

Waited<ForwardEnd> ForwardOpenMail(std::string_view recipients, std::string_view text,
                                   bool drop_prefix, const SecondsWait& wait, WaitLimit limit) {
    const Deadline deadline(limit);
    const WindowHandle mail = LocateOpenMail();
    if (mail == nullptr)
        return {ForwardEnd::kNoOpenMail, Completion::kCompleted};
    SentClick(NthChild(mail, kIconClass, kOpenMailForwardIcon));

    ComposerControls composer;
    const Completion opened = PumpUntil(
        [&] {
            composer = FindComposerControls(LocateMailSendNow());
            return IsCompleteComposer(composer);
        },
        WaitLimit{deadline.remaining()});
    if (opened == Completion::kTimedOut)
        return Unfinished();

    if (drop_prefix) {
        SendSetText(composer.subject,
                    SubjectWithoutForwardPrefix(ReadControlText(composer.subject)));
        PumpMessages();
    }
    SendSetText(composer.recipients, recipients);
    PumpMessages();
    SendSetText(composer.text, text);
    PumpMessages();

    // Press send once a second until the composer has gone or the client shows an error.
    WindowHandle error_window = nullptr;
    WindowHandle current = composer.window;
    while (error_window == nullptr && current != nullptr) {
        if (deadline.expired()) {
            // The limit may have run out in the wait right after the press that sent
            // the mail: one more look, without a press, tells how it ended.
            PumpMessages();
            error_window = LocateErrorWindow();
            current = LocateMailSendNow();
            if (error_window == nullptr && current != nullptr)
                return Unfinished();
            break;
        }
        PumpMessages();
        error_window = LocateErrorWindow();
        current = LocateMailSendNow();
        if (current != nullptr) {
            // Judged by the composer when the client answers late: gone means sent.
            const PressOutcome pressed =
                SettledClick(NthChild(current, kIconClass, kForwardComposerSendIcon),
                             RemainingLimit(deadline),
                             [current] { return !WindowExists(current); });
            if (pressed == PressOutcome::kUnknown)
                return {ForwardEnd::kMaybeSent, Completion::kTimedOut};
        }
        wait(1);
    }
    if (current == nullptr) {
        PostToWindow(mail, Message::kClose);
        return {ForwardEnd::kSent, Completion::kCompleted};
    }
    return {ForwardEnd::kErrorWindow, Completion::kCompleted};
}

}  // namespace lumivex
