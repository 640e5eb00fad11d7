#include "client/mail/send_new_mail.h"

#include "client/mail/mail_composer.h"
#include "client/shared/client_classes.h"
#include "client/shared/pumping_wait.h"
#include "client/shared/shared_steps.h"
#include "client/menus/toolbar_menu.h"
#include "platform/message_pump.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {

Waited<PressOutcome> SendNewMail(std::string_view recipients, std::string_view subject,
                                 std::string_view text, WaitLimit limit) {
    return SendNewMail(recipients, subject, text, WaitSeconds, limit);
}

Waited<PressOutcome> SendNewMail(std::string_view recipients, std::string_view subject,
                                 std::string_view text, const SecondsWait& wait,
                                 WaitLimit limit) {
    const Deadline deadline(limit);
    // Toolbar icon 2 opens the Write Mail window directly: no menu, the pointer stays.
    if (!PostedClick(ToolbarIcon(kWriteMailToolbarIcon)))
        return {PressOutcome::kNotDone, Completion::kTimedOut};
    PumpMessages();

    ComposerControls composer;
    const Completion opened = PumpUntil(
        [&] {
            composer = FindComposerControls(FindDocumentWindowByCaption(kWriteMailCaption));
            return IsCompleteComposer(composer);
        },
        limit);
    if (opened == Completion::kTimedOut)
        return {PressOutcome::kNotDone, Completion::kTimedOut};

    bool reached = static_cast<bool>(SendSetText(composer.recipients, recipients));
    PumpMessages();
    reached = static_cast<bool>(SendSetText(composer.subject, subject)) && reached;
    PumpMessages();
    reached = static_cast<bool>(SendSetText(composer.text, text)) && reached;
    PumpMessages();

    wait(0);
    if (!reached)
        return {PressOutcome::kNotDone, Completion::kCompleted};  // no half-written mail goes
    // A client busy with the click past the send bound: the composer gone means it sent.
    const WindowHandle window = composer.window;
    const PressOutcome sent = SettledClick(composer.fourteenth_icon, RemainingLimit(deadline),
                                           [window] { return !WindowExists(window); });
    return {sent, Completion::kCompleted};
}

}  // namespace lumivex
