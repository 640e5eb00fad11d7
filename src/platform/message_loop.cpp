/*
 * Runs the main message loop and ends the process. The loop reads the navigation window from
 * message_pump for every message, so a change takes effect at once.
 */
#include "platform/message_loop.h"

#include <windows.h>

#include "platform/message_pump.h"

namespace lumivex {

int RunMessageLoop() {
    MSG message;
    // GetMessage returns 0 for WM_QUIT and -1 on error, and either ends the loop.
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        const HWND navigation = DialogNavigationWindow();
        if (navigation != nullptr && ::IsDialogMessageA(navigation, &message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

void EndProgramNow(int exit_status) {
    ::ExitProcess(static_cast<UINT>(exit_status));
}

}  // namespace lumivex
