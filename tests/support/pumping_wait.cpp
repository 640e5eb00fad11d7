/*
 * Polls a condition until it holds or a steady-clock deadline passes, resting in this thread's
 * message queue between looks.
 */
#include "support/pumping_wait.h"

#include "platform/message_pump.h"

namespace lumivex::test_support {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        RestInMessageQueue(0.01);
    }
    return true;
}

}  // namespace lumivex::test_support
