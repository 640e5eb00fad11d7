#include "util/wait_timing.h"

#include <algorithm>

#include "util/rounding.h"

namespace lumivex {
namespace {
constexpr double kSecondsPerDay = 86400.0;
// The longest rest between two looks at the timer.
constexpr double kLongestRest = 0.05;
}  // namespace

void WaitSecondsOn(WaitClock& clock, int seconds) {
    float reading = clock.SecondsSinceMidnight();
    const auto start = static_cast<double>(RoundHalfEven(reading));
    double days_passed = 0.0;
    for (;;) {
        const double elapsed = reading + days_passed - start;
        if (elapsed >= seconds) {
            return;
        }
        clock.RestAndPump(std::clamp(seconds - elapsed, 0.001, kLongestRest));
        const float next = clock.SecondsSinceMidnight();
        if (next < reading) {
            days_passed += kSecondsPerDay;  // the timer went back to 0 at midnight
        }
        reading = next;
    }
}

}  // namespace lumivex
