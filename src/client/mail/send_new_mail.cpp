#include "client/mail/send_new_mail.h"

#include "client/mail/mail_composer.h"
#include "client/mail/mail_send_press.h"
#include "client/shared/client_classes.h"
#include "client/shared/shared_steps.h"
#include "client/menus/toolbar_menu.h"
#include "platform/message_pump.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

Waited<WrittenMail> Written(const SendLook& sent) {
    switch (sent.answer) {
        case SendAnswer::kSent:
            return {{NewMailEnd::kSent}, Completion::kCompleted};
        case SendAnswer::kRefused:
            return {{NewMailEnd::kRefused, sent.error_window}, Completion::kCompleted};
        case SendAnswer::kNotReached:
            return {{NewMailEnd::kNotSent}, Completion::kCompleted};
        case SendAnswer::kUnknown:
            break;
    }
    return {{NewMailEnd::kMaybeSent}, Completion::kTimedOut};
}

}  // namespace

Waited<WrittenMail> SendNewMail(std::string_view recipients, std::string_view subject,
                                std::string_view text, WaitLimit limit) {
    return SendNewMail(recipients, subject, text, WaitSeconds, limit);
}

Waited<WrittenMail> SendNewMail(std::string_view recipients, std::string_view subject,
                                std::string_view text, const SecondsWait& wait,
                                WaitLimit limit) {
    const Deadline deadline(limit);
    const Waited<WrittenMail> no_composer = {{NewMailEnd::kNoComposer}, Completion::kTimedOut};
    // A "Write Mail" window open now is the user's, whatever it holds.
    const OpenedWindowWatch users_windows = OpenedWindowWatch::OfDocuments(IsWriteMailWindow);
    // Toolbar icon 2 opens the Write Mail window directly: no menu, the pointer stays.
    if (!PostedClick(ToolbarIcon(kWriteMailToolbarIcon)))
        return no_composer;
    PumpMessages();

    const Waited<ComposerControls> opened =
        WaitForNewComposer(users_windows, RemainingLimit(deadline));
    if (opened.timed_out())
        return no_composer;
    const ComposerControls& composer = opened.value;

    bool reached = static_cast<bool>(SendSetText(composer.recipients, recipients));
    PumpMessages();
    reached = static_cast<bool>(SendSetText(composer.subject, subject)) && reached;
    PumpMessages();
    reached = static_cast<bool>(SendSetText(composer.text, text)) && reached;
    PumpMessages();

    wait(0);
    if (!reached)
        return {{NewMailEnd::kNotSent}, Completion::kCompleted};  // no half-written mail goes
    return Written(
        PressSendOnce(composer.window, composer.fourteenth_icon, RemainingLimit(deadline)));
}

}  // namespace lumivex
