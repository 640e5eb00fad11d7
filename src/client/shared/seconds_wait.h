#pragma once
#include <functional>

#include "util/wait_seconds.h"

namespace lumivex {

// The whole-second wait some operations make between their steps. WaitSeconds unless a
// caller (a test, say) passes another.
using SecondsWait = std::function<void(int seconds)>;

}  // namespace lumivex
