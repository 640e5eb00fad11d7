#include "util/wait_seconds.h"

#include "util/wait_timing.h"
#include "platform/clock.h"
#include "platform/message_pump.h"

namespace lumivex {
namespace {

class LocalClock : public WaitClock {
public:
    float SecondsSinceMidnight() override { return LocalSecondsSinceMidnight(); }
    void RestAndPump(double seconds) override { RestInMessageQueue(seconds); }
};

}  // namespace

void WaitSeconds(int seconds) {
    LocalClock clock;
    WaitSecondsOn(clock, seconds);
}

}  // namespace lumivex
