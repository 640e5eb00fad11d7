#include "util/message_pump_hook.h"

#include <gtest/gtest.h>

namespace lumivex {
namespace {

int pumps = 0;
void CountingPump() { ++pumps; }

TEST(MessagePumpHook, PumpEveryCallsOnFirstStepThenEveryInterval) {
    pumps = 0;
    InstallMessagePump(&CountingPump);
    PumpEvery pump(10);
    for (int i = 0; i < 25; ++i) pump.Step();
    InstallMessagePump(nullptr);
    EXPECT_EQ(pumps, 3);  // steps 1, 11 and 21
    PumpPendingMessages();  // nothing installed: no effect, no crash
    EXPECT_EQ(pumps, 3);
}

}  // namespace
}  // namespace lumivex
