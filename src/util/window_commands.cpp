#include "util/window_commands.h"

#include "platform/window_messages.h"
#include "platform/window_visibility.h"

namespace lumivex {

void HideWindow(WindowHandle window) {
    SetWindowShown(window, false);
}

void UnhideWindow(WindowHandle window) {
    SetWindowShown(window, true);
}

void RequestClose(WindowHandle window) {
    // Posting to window 0 would put the message into this thread's own queue.
    if (window != nullptr)
        PostToWindow(window, Message::kClose, 0, 0);
}

void SetControlText(WindowHandle window, std::string_view text) {
    SendSetText(window, text);
}

void PressSpaceKey(WindowHandle window) {
    SendToWindow(window, Message::kKeyDown, kKeySpace, 0);
    SendToWindow(window, Message::kKeyUp, kKeySpace, 0);
}

void ClickControl(WindowHandle window) {
    SendToWindow(window, Message::kLButtonDown, 0, 0);
    SendToWindow(window, Message::kLButtonUp, 0, 0);
}

}  // namespace lumivex
