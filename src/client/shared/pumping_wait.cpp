#include "client/shared/pumping_wait.h"

#include <algorithm>

#include "platform/message_pump.h"

namespace lumivex {

Completion PumpUntil(const std::function<bool()>& condition, WaitLimit limit) {
    const Deadline deadline(limit);
    while (true) {
        PumpMessages();
        if (condition())
            return Completion::kCompleted;
        if (deadline.expired())
            return Completion::kTimedOut;
        const auto rest = std::min(kPumpingWaitRest, deadline.remaining());
        RestInMessageQueue(static_cast<double>(rest.count()) / 1000.0);
    }
}

Waited<WindowHandle> PumpingWait(const std::function<WindowHandle()>& lookup, WaitLimit limit) {
    Waited<WindowHandle> result;
    result.completion = PumpUntil(
        [&] {
            result.value = lookup();
            return result.value != nullptr;
        },
        limit);
    return result;
}

}  // namespace lumivex
