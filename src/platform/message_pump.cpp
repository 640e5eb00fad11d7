/*
 * Drains this thread's queue without blocking and waits for input between drains. The navigation
 * window kept here is shared with the main loop, which routes messages through IsDialogMessage the
 * same way.
 */
#include "platform/message_pump.h"

#include <windows.h>

#include <algorithm>
#include <cmath>


namespace lumivex {
namespace {
HWND navigation_window = nullptr;
}

void SetDialogNavigationWindow(WindowHandle window) { navigation_window = window; }
WindowHandle DialogNavigationWindow() { return navigation_window; }

void PumpMessages() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (navigation_window != nullptr && ::IsDialogMessageA(navigation_window, &message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

void RestInMessageQueue(double seconds) {
    // The wait is rounded up to whole milliseconds and held between 0 and one hour: 0.0004 s waits
    // 1 ms, and a negative value does not wait.
    const auto milliseconds =
        static_cast<DWORD>(std::clamp(std::ceil(seconds * 1000.0), 0.0, 3600000.0));
    ::MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    PumpMessages();
}

}  // namespace lumivex
