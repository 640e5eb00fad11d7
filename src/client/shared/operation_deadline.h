#pragma once
#include <chrono>

#include "util/wait_limit.h"

namespace lumivex {

// Rests for `duration` while this program's windows stay responsive (pumping its
// messages and sleeping in the message queue in between), cut short at the deadline.
void PumpingRest(std::chrono::milliseconds duration, const Deadline& deadline);

}  // namespace lumivex
