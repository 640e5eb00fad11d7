#include "util/wait_seconds.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>

namespace lumivex {
namespace {

double ProcessCpuSeconds() {
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](FILETIME t) {
        return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

TEST(WaitSeconds, OneSecondEndsWithoutSpinning) {
    const double cpu_before = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    WaitSeconds(1);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double cpu = ProcessCpuSeconds() - cpu_before;
    // Half a second at least (the clock's second may turn soon after the start); the
    // upper bound only tells a wait that ended from one that missed the turn of the second.
    EXPECT_GE(took.count(), 0.45);
    EXPECT_LE(took.count(), 3.0);
    EXPECT_LT(cpu / took.count(), 0.05) << "cpu " << cpu << " s over " << took.count() << " s";
}

int timer_calls = 0;
void CALLBACK CountTimer(HWND, UINT, UINT_PTR, DWORD) { ++timer_calls; }

TEST(WaitSeconds, HandlesMessagesWhileWaiting) {
    // A thread timer's callback runs only when its WM_TIMER is dispatched.
    timer_calls = 0;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &CountTimer);
    WaitSeconds(1);
    ::KillTimer(nullptr, timer);
    EXPECT_GE(timer_calls, 2);
}

TEST(WaitSeconds, NegativeReturnsAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    WaitSeconds(-3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace lumivex
