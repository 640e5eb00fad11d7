#include "client/shared/operation_deadline.h"

#include <algorithm>

#include "client/shared/pumping_wait.h"

namespace lumivex {

void PumpingRest(std::chrono::milliseconds duration, const Deadline& deadline) {
    PumpUntil([] { return false; }, WaitLimit{std::min(duration, deadline.remaining())});
}

}  // namespace lumivex
