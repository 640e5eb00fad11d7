/*
 * Read-only queries on windows of any program. They find windows by class, read a window's caption
 * and class name, and ask whether it exists or is shown, which process owns it and whether a menu
 * loop runs.
 */
#include "platform/window_lookup.h"

#include <windows.h>

#include "platform/ansi_text.h"

namespace lumivex {

WindowHandle FindTopLevelWindow(const char* class_name) {
    return ::FindWindowA(class_name, nullptr);
}

WindowHandle FindChildWindow(WindowHandle parent, WindowHandle after, const char* class_name) {
    return ::FindWindowExA(parent, after, class_name, nullptr);
}

std::string StoredWindowText(WindowHandle window) {
    // The call copies at most 1023 characters plus the terminator into these 1024. A null window
    // or a failed copy gives empty text.
    wchar_t text[1024] = {};
    const int copied = window ? ::InternalGetWindowText(window, text, 1024) : 0;
    return WideToAnsi(std::wstring_view(text, static_cast<std::size_t>(copied > 0 ? copied : 0)));
}

std::string WindowClassName(WindowHandle window) {
    char name[256] = {};
    // A failed call returns 0, which gives empty text.
    const int length = ::GetClassNameA(window, name, sizeof name);
    return std::string(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

bool IsWindowShown(WindowHandle window) { return ::IsWindowVisible(window) != 0; }

bool WindowExists(WindowHandle window) { return window != nullptr && ::IsWindow(window) != 0; }

uint32_t WindowProcessId(WindowHandle window) {
    DWORD process_id = 0;
    if (window != nullptr) ::GetWindowThreadProcessId(window, &process_id);
    return process_id;
}

bool IsTrackingMenu(WindowHandle window) {
    // cbSize must be set before GetGUIThreadInfo is called. A thread id of 0 means the window has
    // gone, and either menu mode flag counts as tracking.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    return thread != 0 && ::GetGUIThreadInfo(thread, &info) &&
           (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

}  // namespace lumivex
