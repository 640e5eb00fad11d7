#include "fade/library/win32/keep_input_delivery.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/edit_selection.h"
#include "platform/message_pump.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

// Waits, resting in the message queue, until the box no longer shows our line: the client
// has taken it out (the box reads empty), or the user has typed there. kTimedOut when our
// line is still there at the deadline: the client keeps it, or is slow to let it go.
Completion WaitForOurLineToGo(WindowHandle box, const std::string& ours,
                              const Deadline& deadline) {
    PumpMessages();
    while (true) {
        const std::optional<std::string> now = TryReadWindowText(box);
        if (now ? *now != ours : !WindowExists(box)) {
            return Completion::kCompleted;
        }
        if (deadline.expired()) {
            return Completion::kTimedOut;
        }
        const double remaining = static_cast<double>(deadline.remaining().count()) / 1000.0;
        RestInMessageQueue(std::min(kInputBoxCheckSeconds, remaining));
    }
}

// Puts the pending input back where the client leaves the box after Enter: empty, or
// still showing our line. Anything else there is the user's typing since, which an older
// text must never be written over: it stays, and the pending input goes to the caller.
// The text goes in with EM_REPLACESEL, at the caret or over our line only, never over the
// whole box: a key the client takes between our last look and the put-back stays too.
// The caret ends after the pending input.
void PutBack(WindowHandle box, const std::string& kept, const std::string& ours,
             std::string* unrestored) {
    const auto hand_back = [&] {
        if (unrestored != nullptr) *unrestored = kept;
    };
    const std::optional<std::string> now = TryReadWindowText(box);
    if (!now) {
        hand_back();
        return;
    }
    if (*now == kept) {
        return;  // as the user left it: our text never reached the box, or the user typed it again
    }
    if (!now->empty() && *now != ours) {
        hand_back();
        return;
    }
    const bool over_our_line = !now->empty();
    if (over_our_line &&
        !SendSetSelection(box, 0, static_cast<long>(ours.size()))) {
        hand_back();
        return;
    }
    if (!SendReplaceSelection(box, kept)) {
        hand_back();
    }
}

}  // namespace

Waited<ChatLineOutcome> SendChatLineKeepInput(std::string_view line, WaitLimit limit,
                                              std::string* unrestored, InputAfterEnter after) {
    const WindowHandle box = ChatInputBox(LocateChatRoom());
    if (box == nullptr) {
        return {ChatLineOutcome::kNoRoom, Completion::kCompleted};  // nothing to send or keep
    }
    // What the user typed must be known before the line may replace it. The line replaces
    // it at once, in one message: no clearing first, which would add moments in which a key
    // the user presses could be wiped out. What no message order can close: a key the
    // client takes between answering this read and getting our line is replaced with the
    // rest, and one it takes between our line and Enter goes out with the line.
    const std::optional<std::string> kept = TryReadWindowText(box);
    if (!kept) {
        return {ChatLineOutcome::kNotTaken, Completion::kCompleted};
    }
    const Deadline deadline(limit);
    const TypedChatLine typed = TypeChatLine(box, line, RemainingLimit(deadline), after);
    Waited<ChatLineOutcome> result{typed.outcome, Completion::kCompleted};
    if (!typed.box_touched) {
        return result;  // nothing was typed: the box is as the user left it
    }
    const std::string ours = typed.shown.value_or(std::string(line));
    if (typed.outcome == ChatLineOutcome::kSent) {
        result.completion = WaitForOurLineToGo(box, ours, deadline);
    }
    // A client still busy with Enter gets a little longer first: a text sent to it
    // meanwhile could be dropped, and what its box will show is not known yet.
    if (typed.outcome == ChatLineOutcome::kUnknown &&
        WaitForLaterAnswer(box, SendBound()) != LaterAnswer::kAnswered) {
        if (unrestored != nullptr) *unrestored = *kept;
        return result;
    }
    PutBack(box, *kept, ours, unrestored);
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
