#include "util/window_commands.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "util/window_text.h"
#include "window_thread.h"

namespace lumivex {
namespace {

using lumivex::testing::WindowThread;

struct Received {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    friend bool operator==(const Received&, const Received&) = default;
};

std::mutex received_lock;
std::vector<Received> received;

// Notes the key, mouse and command messages it is given, in order.
LRESULT CALLBACK RecorderProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_COMMAND: {
            const std::lock_guard lock(received_lock);
            received.push_back({message, wparam, message == WM_COMMAND ? 0 : lparam});
            return 0;
        }
        default:
            return ::DefWindowProcA(window, message, wparam, lparam);
    }
}

std::vector<Received> TakeReceived() {
    const std::lock_guard lock(received_lock);
    return std::exchange(received, {});
}

class WindowCommands : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASSA recorder{};
        recorder.lpfnWndProc = RecorderProc;
        recorder.lpszClassName = "LumivexRecorder";
        ::RegisterClassA(&recorder);
    }
    void SetUp() override { TakeReceived(); }
    WindowThread other_;
};

TEST_F(WindowCommands, KeyAndClickArriveAsSentPairsWithLParam0) {
    struct Case {
        const char* name;
        void (*operation)(WindowHandle);
        std::vector<Received> messages;
    };
    const Case cases[] = {
        {"PressSpaceKey", &PressSpaceKey, {{WM_KEYDOWN, VK_SPACE, 0}, {WM_KEYUP, VK_SPACE, 0}}},
        {"ClickControl", &ClickControl, {{WM_LBUTTONDOWN, 0, 0}, {WM_LBUTTONUP, 0, 0}}},
    };
    const HWND window = other_.Create("LumivexRecorder", "", WS_POPUP);
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases) {
        c.operation(window);
        // Sent, not posted: both were handled before the operation returned.
        EXPECT_EQ(TakeReceived(), c.messages) << c.name;
    }
}

TEST_F(WindowCommands, KeyAndClickPressARealButton) {
    const HWND parent = other_.Create("LumivexRecorder", "", WS_POPUP);
    const HWND button =
        other_.Create("BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 80, 24, parent);
    ASSERT_NE(button, nullptr);
    const auto id = static_cast<WPARAM>(::GetDlgCtrlID(button));
    for (void (*operation)(WindowHandle) : {&ClickControl, &PressSpaceKey}) {
        operation(button);
        other_.Run<void>([] {});  // let anything the button posted be handled
        EXPECT_EQ(TakeReceived(),
                  (std::vector<Received>{{WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0}}));
    }
}

TEST_F(WindowCommands, HideAndUnhide) {
    const HWND window = other_.Create("STATIC", "", WS_POPUP | WS_VISIBLE);
    ASSERT_TRUE(::IsWindowVisible(window));
    HideWindow(window);
    EXPECT_FALSE(::IsWindowVisible(window));
    HideWindow(window);
    EXPECT_FALSE(::IsWindowVisible(window));
    UnhideWindow(window);
    EXPECT_TRUE(::IsWindowVisible(window));
}

TEST_F(WindowCommands, SetControlTextReplacesTheText) {
    const HWND edit = other_.Create("EDIT", "old text", WS_POPUP | ES_MULTILINE);
    for (const std::string text : {"new", "two\r\nlines", "caf\xE9 \x80\x99", ""}) {
        SetControlText(edit, text);
        EXPECT_EQ(ReadControlText(edit), text);
    }
}

TEST_F(WindowCommands, RequestCloseReturnsBeforeTheWindowHasClosed) {
    const HWND window = other_.Create("STATIC", "", WS_POPUP | WS_VISIBLE);
    HANDLE go_on = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::function<void()> busy = [go_on] { ::WaitForSingleObject(go_on, 10000); };
    other_.Start(&busy);  // the other side handles nothing until go_on is set

    const auto start = std::chrono::steady_clock::now();
    RequestClose(window);
    // A sent close would wait the other side's ten seconds out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(::IsWindow(window));

    ::SetEvent(go_on);
    for (int i = 0; i < 200 && ::IsWindow(window); ++i)
        ::Sleep(10);
    EXPECT_FALSE(::IsWindow(window));  // the posted WM_CLOSE closed it once handled
    ::CloseHandle(go_on);
}

TEST_F(WindowCommands, NoWindowMeansNoEffect) {
    const HWND gone = other_.Create("STATIC", "", WS_POPUP);
    other_.Run<BOOL>([&] { return ::DestroyWindow(gone); });
    for (const HWND window : {static_cast<HWND>(nullptr), gone}) {
        HideWindow(window);
        UnhideWindow(window);
        RequestClose(window);
        SetControlText(window, "x");
        PressSpaceKey(window);
        ClickControl(window);
    }
    // A post to window 0 would land in this thread's own queue; none may be there.
    MSG stray;
    EXPECT_FALSE(::PeekMessageA(&stray, nullptr, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

}  // namespace
}  // namespace lumivex
