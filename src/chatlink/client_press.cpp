#include "chatlink/client_press.h"

namespace lumivex {
namespace {

int presses_awaiting_answer = 0;  // the user-interface thread's only

// Counts a press as waiting for the whole of its late-answer wait.
class AwaitingAnswer {
  public:
    AwaitingAnswer() { ++presses_awaiting_answer; }
    ~AwaitingAnswer() { --presses_awaiting_answer; }
    AwaitingAnswer(const AwaitingAnswer&) = delete;
    AwaitingAnswer& operator=(const AwaitingAnswer&) = delete;
};

}  // namespace

PressOutcome SettlePress(const SendResult& sent, WindowHandle window, WaitLimit limit,
                         const PressLook& look) {
    if (sent.delivered)
        return PressOutcome::kDone;
    if (!sent.maybe_taken)
        return PressOutcome::kNotDone;
    LaterAnswer answer = LaterAnswer::kNoAnswer;
    {
        const AwaitingAnswer awaiting;
        answer = WaitForLaterAnswer(window, limit.duration);
    }
    if (answer == LaterAnswer::kNoAnswer)
        return PressOutcome::kUnknown;
    // Answered (or its window went meanwhile): what the client shows now decides.
    const std::optional<bool> took_effect = look();
    if (!took_effect)
        return PressOutcome::kUnknown;
    return *took_effect ? PressOutcome::kDone : PressOutcome::kNotDone;
}

bool APressAwaitsItsAnswer() { return presses_awaiting_answer > 0; }

}  // namespace lumivex
