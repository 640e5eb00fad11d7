#include "client/mail/forward_open_mail.h"

#include <optional>

#include "chatlink/captions.h"
#include "client/mail/forward_subject.h"
#include "client/mail/mail_composer.h"
#include "client/mail/mail_send_press.h"
#include "client/mail/open_mail.h"
#include "client/shared/client_classes.h"
#include "client/shared/shared_steps.h"
#include "platform/message_pump.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

bool FillForward(const ComposerControls& composer, std::string_view recipients,
                 std::string_view text, bool drop_prefix) {
    bool reached = true;
    if (drop_prefix) {
        // A subject that could not be read stays as proposed, and the mail does not go.
        const std::optional<std::string> proposed = TryReadWindowText(composer.subject);
        reached = proposed && SendSetText(composer.subject, SubjectWithoutForwardPrefix(*proposed));
        PumpMessages();
    }
    reached = static_cast<bool>(SendSetText(composer.recipients, recipients)) && reached;
    PumpMessages();
    reached = static_cast<bool>(SendSetText(composer.text, text)) && reached;
    PumpMessages();
    return reached;
}

}  // namespace

Waited<ForwardedMail> ForwardOpenMail(std::string_view recipients, std::string_view text,
                                      bool drop_prefix, WaitLimit limit) {
    const Deadline deadline(limit);
    const WindowHandle mail = LocateOpenMail();
    if (mail == nullptr)
        return {ForwardedMail{}, Completion::kCompleted};
    ForwardedMail forwarded;
    forwarded.original = ReadWindowCaption(mail);

    // Every composer open now is someone else's: the user's draft, or one an earlier
    // forward gave up on.
    const OpenedWindowWatch others = OpenedWindowWatch::OfDocuments(IsMailComposer);
    SentClick(NthChild(mail, kIconClass, kOpenMailForwardIcon));
    const Waited<ComposerControls> opened = WaitForNewComposer(others, RemainingLimit(deadline));
    if (opened.timed_out()) {
        forwarded.end = ForwardEnd::kUnfinished;
        return {forwarded, Completion::kTimedOut};
    }
    const ComposerControls& composer = opened.value;
    if (!FillForward(composer, recipients, text, drop_prefix)) {
        forwarded.end = ForwardEnd::kNotSent;  // no half-written mail goes
        return {forwarded, Completion::kCompleted};
    }

    const SendLook sent = PressSendOnce(
        composer.window, NthChild(composer.window, kIconClass, kForwardComposerSendIcon),
        RemainingLimit(deadline));
    switch (sent.answer) {
        case SendAnswer::kSent:
            PostToWindow(mail, Message::kClose);
            forwarded.end = ForwardEnd::kSent;
            return {forwarded, Completion::kCompleted};
        case SendAnswer::kRefused:
            forwarded.end = ForwardEnd::kErrorWindow;
            forwarded.error_window = sent.error_window;
            return {forwarded, Completion::kCompleted};
        case SendAnswer::kNotReached:
            forwarded.end = ForwardEnd::kNotSent;
            return {forwarded, Completion::kCompleted};
        case SendAnswer::kUnknown:
            break;
    }
    forwarded.end = ForwardEnd::kMaybeSent;
    return {forwarded, Completion::kTimedOut};
}

}  // namespace lumivex
