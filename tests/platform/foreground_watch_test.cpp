#include "platform/foreground_watch.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "support/practice_client_fixture.h"
#include "support/pumping_wait.h"

namespace lumivex {
namespace {

using test_support::WaitUntil;

// How many of the windows seen belong to the process.
std::ptrdiff_t SeenOf(const std::vector<WindowHandle>& seen, DWORD process_id) {
    return std::count_if(seen.begin(), seen.end(), [&](HWND window) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        return owner == process_id;
    });
}

class ForegroundWatchWithClient : public test_support::PracticeClientTest {
  protected:
    void SetUp() override {
        client().SignOn("Watcher");
        frame_ = client().MainWindow();
        ASSERT_NE(frame_, nullptr);
        own_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 10, 10,
                                 80, 60, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(own_, nullptr);
    }
    void TearDown() override { ::DestroyWindow(own_); }

    // Brings the window to the front and waits until it is there and the client's thread
    // has taken the change in: its active window is the frame, or none.
    ::testing::AssertionResult BringForward(HWND window) {
        ::SetForegroundWindow(window);
        const auto taken_in = [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return ::GetForegroundWindow() == window &&
                   ::GetGUIThreadInfo(::GetWindowThreadProcessId(frame_, nullptr), &info) &&
                   info.hwndActive == (window == frame_ ? frame_ : nullptr);
        };
        if (WaitUntil(taken_in))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window never came to the front";
    }

    HWND frame_ = nullptr;
    HWND own_ = nullptr;
};

TEST_F(ForegroundWatchWithClient, TellsOfAnotherProgramsWindowOnlyWhileItLives) {
    ASSERT_TRUE(BringForward(own_));
    std::vector<WindowHandle> ended_watch_saw;
    std::vector<WindowHandle> seen;
    {
        ForegroundWatch ended([&](WindowHandle window) { ended_watch_saw.push_back(window); });
        ASSERT_TRUE(ended.watching());
    }
    ForegroundWatch watch([&](WindowHandle window) { seen.push_back(window); });
    ASSERT_TRUE(watch.watching());

    const DWORD client_id = client().process_id();
    ASSERT_TRUE(BringForward(frame_));
    EXPECT_TRUE(WaitUntil([&] { return SeenOf(seen, client_id) > 0; }))
        << "the client's window came to the front unseen";
    // Our own windows coming forward are not news; the client's, once more, is.
    const std::ptrdiff_t told_before = SeenOf(seen, client_id);
    ASSERT_TRUE(BringForward(own_));
    ASSERT_TRUE(BringForward(frame_));
    EXPECT_TRUE(WaitUntil([&] { return SeenOf(seen, client_id) > told_before; }))
        << "the client's window came to the front again unseen (" << seen.size()
        << " calls, foreground " << ::GetForegroundWindow() << ", client " << frame_ << ")";
    EXPECT_EQ(SeenOf(seen, ::GetCurrentProcessId()), 0);
    // The live watch has been told; the ended one, hooked the same way, was not.
    EXPECT_TRUE(ended_watch_saw.empty());
}

}  // namespace
}  // namespace lumivex
