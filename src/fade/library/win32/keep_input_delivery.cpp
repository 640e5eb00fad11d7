#include "fade/library/win32/keep_input_delivery.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/message_pump.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

// Waits, resting in the message queue, until the box reads empty: the client has taken
// the line out of it. A box that has gone reads empty too: nothing left to wait for.
Completion WaitForEmptyBox(WindowHandle box, const Deadline& deadline) {
    PumpMessages();
    while (!TryReadWindowText(box).value_or(std::string()).empty()) {
        if (deadline.expired()) {
            return Completion::kTimedOut;
        }
        const double remaining = static_cast<double>(deadline.remaining().count()) / 1000.0;
        RestInMessageQueue(std::min(kInputBoxCheckSeconds, remaining));
    }
    return Completion::kCompleted;
}

}  // namespace

Waited<ChatLineOutcome> SendChatLineKeepInput(std::string_view line, WaitLimit limit,
                                              std::string* unrestored) {
    const WindowHandle box = ChatInputBox(LocateChatRoom());
    if (box == nullptr) {
        return {ChatLineOutcome::kNoRoom, Completion::kCompleted};  // nothing to send or keep
    }
    // What the user typed must be known before the line may replace it.
    const std::optional<std::string> kept = TryReadWindowText(box);
    if (!kept) {
        return {ChatLineOutcome::kNotTaken, Completion::kCompleted};
    }
    const Deadline deadline(limit);
    Waited<ChatLineOutcome> result{ChatLineOutcome::kNotTaken, Completion::kCompleted};
    const bool emptied = kept->empty() || (SendToWindow(box, Message::kClear) &&
                                           SendSetText(box, ""));
    if (emptied) {
        result.value = TypeLineAndEnter(box, line, RemainingLimit(deadline));
    }
    if (result.value == ChatLineOutcome::kSent) {
        result.completion = WaitForEmptyBox(box, deadline);
    }
    // Always put back, the empty text too: the box ends as the user left it, whether the
    // line went, stayed or was never typed. A client still busy with Enter gets a little
    // longer first: a text sent to it meanwhile could be dropped.
    const bool answering = result.value != ChatLineOutcome::kUnknown ||
                           WaitForLaterAnswer(box, SendBound()) == LaterAnswer::kAnswered;
    if ((!answering || !SendSetText(box, *kept)) && unrestored != nullptr) {
        *unrestored = *kept;
    }
    return result;
}

Waited<ChatLineOutcome> SendBoldChatLine(std::string_view line, WaitLimit limit,
                                         std::string* unrestored) {
    std::string bold = "<b>";
    bold += line;
    bold += "</b>";
    return SendChatLineKeepInput(bold, limit, unrestored);
}

}  // namespace lumivex
