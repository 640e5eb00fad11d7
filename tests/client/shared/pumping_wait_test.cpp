#include "client/shared/pumping_wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>

#include "support/wait_bounds.h"

namespace lumivex {
namespace {

using namespace std::chrono_literals;

// A window of this program that notes when its message arrives: the wait must handle
// this program's own messages while it waits.
struct OwnWindow {
    static inline bool received = false;
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == WM_APP)
            received = true;
        return ::DefWindowProcA(window, message, wparam, lparam);
    }
    OwnWindow() {
        WNDCLASSA window_class{};
        window_class.lpfnWndProc = &Proc;
        window_class.hInstance = ::GetModuleHandleA(nullptr);
        window_class.lpszClassName = "LumivexPumpingWaitProbe";
        ::RegisterClassA(&window_class);
        handle = ::CreateWindowExA(0, "LumivexPumpingWaitProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                   nullptr, window_class.hInstance, nullptr);
    }
    ~OwnWindow() { ::DestroyWindow(handle); }
    HWND handle = nullptr;
};

TEST(PumpingWait, HandlesThisProgramsMessagesBetweenLooks) {
    OwnWindow own;
    ASSERT_NE(own.handle, nullptr);
    OwnWindow::received = false;
    ::PostMessageA(own.handle, WM_APP, 0, 0);
    const Completion completion = PumpUntil([] { return OwnWindow::received; }, WaitLimit{2000ms});
    EXPECT_EQ(completion, Completion::kCompleted);
}

TEST(PumpingWait, GivesTheWindowOfTheFirstSuccessfulLook) {
    int looks = 0;
    const auto found = reinterpret_cast<WindowHandle>(0x1234);
    const Waited<WindowHandle> result =
        PumpingWait([&] { return ++looks < 4 ? nullptr : found; }, WaitLimit{2000ms});
    EXPECT_EQ(result.completion, Completion::kCompleted);
    EXPECT_EQ(result.value, found);
    EXPECT_EQ(looks, 4);
}

TEST(PumpingWait, TimesOutAtTheLimitWithoutSpinning) {
    constexpr WaitLimit kLimit{1000ms};
    int looks = 0;
    const test_support::Stopwatch stopwatch;
    const Waited<WindowHandle> result = PumpingWait(
        [&]() -> WindowHandle {
            ++looks;
            return nullptr;
        },
        kLimit);
    EXPECT_TRUE(result.timed_out());
    EXPECT_EQ(result.value, nullptr);
    EXPECT_GE(stopwatch.Elapsed(), kLimit.duration);
    EXPECT_LT(stopwatch.Elapsed(), kLimit.duration + test_support::kGiveUpMargin);
    // Resting between looks: at most one look per rest (a busy machine only makes fewer),
    // nowhere near the thousands of a busy loop; and more than the one look of a wait
    // that slept through its limit.
    EXPECT_LE(looks, 2 * kLimit.duration.count() / kPumpingWaitRest.count());
    EXPECT_GE(looks, 2);

    int zero_limit_looks = 0;
    EXPECT_EQ(PumpUntil([&] { return ++zero_limit_looks, false; }, WaitLimit{0ms}),
              Completion::kTimedOut);
    EXPECT_EQ(zero_limit_looks, 1);  // at least one look, even with no time at all
}

}  // namespace
}  // namespace lumivex
