#pragma once
#include <chrono>
#include <functional>

#include "platform/window_handle.h"
#include "util/wait_limit.h"

namespace lumivex {

// How long a pumping wait sleeps in the message queue between two looks at the client.
inline constexpr std::chrono::milliseconds kPumpingWaitRest{10};

// The wait for the client: every pass first handles this program's pending window
// messages (so its windows stay responsive) and then asks `condition`, which looks up
// the client's windows again. It ends after the first pass in which the condition holds:
// kCompleted. Between passes it sleeps in the message queue, never spinning. At least one
// pass is made; kTimedOut when the limit passes before the condition holds.
Completion PumpUntil(const std::function<bool()>& condition, WaitLimit limit = {});

// PumpUntil for one window: `lookup` finds it (or gives nullptr) in every pass. The
// window found, or nullptr with kTimedOut.
Waited<WindowHandle> PumpingWait(const std::function<WindowHandle()>& lookup, WaitLimit limit = {});

}  // namespace lumivex
