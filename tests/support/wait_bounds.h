#pragma once
#include <chrono>

#include "util/wait_limit.h"

namespace lumivex::test_support {

// How the tests judge the time a call takes. No test asserts how long work takes; two
// things about waiting are checked, with margins that hold on a busy two-core machine
// (there a test program's first call into Wine's display driver alone can take seconds):
//
// - a wait given a short limit gives up within that limit and kGiveUpMargin more;
// - a call with nothing to wait for returns "at once": in less than kAtOnce of the long
//   limit it was given.
inline constexpr WaitLimit kShortLimit{std::chrono::milliseconds(300)};
inline constexpr std::chrono::milliseconds kGiveUpMargin{5000};
// For a wait that comes after other steps: long enough for the steps before it, on a
// busy machine too, so that the test sees the wait under test give up.
inline constexpr WaitLimit kLaterWaitLimit{std::chrono::seconds(3)};
inline constexpr WaitLimit kLongLimit{std::chrono::seconds(60)};
inline constexpr std::chrono::milliseconds kAtOnce{10000};

// Time since it was made.
class Stopwatch {
  public:
    std::chrono::milliseconds Elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start_);
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace lumivex::test_support
