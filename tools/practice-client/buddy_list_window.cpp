#include "buddy_list_window.h"

#include "layout.h"

namespace lumivex::practice {
namespace {

constexpr char kBuddyListClass[] = "_Oscar_BuddylistWin";

bool EnsureClass(HINSTANCE instance) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (::GetClassInfoExA(instance, kBuddyListClass, &existing))
        return true;
    WNDCLASSEXA buddies{};
    buddies.cbSize = sizeof buddies;
    buddies.lpfnWndProc = ::DefWindowProcA;
    buddies.hInstance = instance;
    buddies.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    buddies.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    buddies.lpszClassName = kBuddyListClass;
    return ::RegisterClassExA(&buddies) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

BuddyListWindow::~BuddyListWindow() {
    Close();
}

bool BuddyListWindow::Close() {
    const bool open = window_ != nullptr && ::IsWindow(window_);
    if (open)
        ::DestroyWindow(window_);
    window_ = nullptr;
    return open;
}

bool BuddyListWindow::Show(HINSTANCE instance, const std::string& caption) {
    if (window_ != nullptr && ::IsWindow(window_))
        return ::SetWindowTextA(window_, caption.c_str()) != FALSE;
    if (!EnsureClass(instance))
        return false;
    window_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, kBuddyListClass, caption.c_str(),
                                WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, Scaled(1010), 0,
                                Scaled(180), Scaled(360), nullptr, nullptr, instance, nullptr);
    if (window_ == nullptr)
        return false;
    HWND list =
        ::CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE, Scaled(4),
                          Scaled(4), Scaled(164), Scaled(320), window_, nullptr, instance, nullptr);
    ::SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    for (const char* group : {"Buddies (0/0)", "Family (0/0)", "Co-Workers (0/0)"})
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(group));
    return true;
}

}  // namespace lumivex::practice
