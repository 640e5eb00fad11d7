#include "chatlink/client_press.h"

namespace lumivex {
namespace {

int presses_under_way = 0;  // the user-interface thread's only

}  // namespace

PressUnderWay::PressUnderWay() { ++presses_under_way; }
PressUnderWay::~PressUnderWay() { --presses_under_way; }

PressOutcome SettlePress(const SendResult& sent, WindowHandle window, WaitLimit limit,
                         const PressLook& look) {
    if (sent.delivered)
        return PressOutcome::kDone;
    if (!sent.maybe_taken)
        return PressOutcome::kNotDone;
    LaterAnswer answer = LaterAnswer::kNoAnswer;
    {
        const PressUnderWay waiting;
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

bool APressIsUnderWay() { return presses_under_way > 0; }

}  // namespace lumivex
