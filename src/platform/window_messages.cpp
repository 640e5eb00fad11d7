#include "platform/window_messages.h"

#include <windows.h>

#include <atomic>
#include <vector>

#include "platform/ansi_text.h"

namespace lumivex {

static_assert(static_cast<unsigned>(Message::kSetText) == WM_SETTEXT);
static_assert(static_cast<unsigned>(Message::kGetText) == WM_GETTEXT);
static_assert(static_cast<unsigned>(Message::kGetTextLength) == WM_GETTEXTLENGTH);
static_assert(static_cast<unsigned>(Message::kClose) == WM_CLOSE);
static_assert(static_cast<unsigned>(Message::kKeyDown) == WM_KEYDOWN);
static_assert(static_cast<unsigned>(Message::kKeyUp) == WM_KEYUP);
static_assert(static_cast<unsigned>(Message::kChar) == WM_CHAR);
static_assert(static_cast<unsigned>(Message::kCommand) == WM_COMMAND);
static_assert(static_cast<unsigned>(Message::kSysCommand) == WM_SYSCOMMAND);
static_assert(static_cast<unsigned>(Message::kLButtonDown) == WM_LBUTTONDOWN);
static_assert(static_cast<unsigned>(Message::kLButtonUp) == WM_LBUTTONUP);
static_assert(static_cast<unsigned>(Message::kLButtonDoubleClick) == WM_LBUTTONDBLCLK);
static_assert(static_cast<unsigned>(Message::kClear) == WM_CLEAR);
static_assert(static_cast<unsigned>(Message::kButtonGetCheck) == BM_GETCHECK);
static_assert(static_cast<unsigned>(Message::kButtonSetCheck) == BM_SETCHECK);
static_assert(static_cast<unsigned>(Message::kListSetCurSel) == LB_SETCURSEL);
static_assert(static_cast<unsigned>(Message::kListGetText) == LB_GETTEXT);
static_assert(static_cast<unsigned>(Message::kListGetTextLength) == LB_GETTEXTLEN);
static_assert(static_cast<unsigned>(Message::kListGetCount) == LB_GETCOUNT);
static_assert(static_cast<unsigned>(Message::kListGetItemData) == LB_GETITEMDATA);
static_assert(kKeySpace == VK_SPACE && kKeyReturn == VK_RETURN && kKeyDown == VK_DOWN);

namespace {
std::atomic<long long> send_bound_ms{5000};
}

std::chrono::milliseconds SendBound() { return std::chrono::milliseconds(send_bound_ms.load()); }
void SetSendBound(std::chrono::milliseconds bound) { send_bound_ms = bound.count(); }

SendResult SendToWindow(WindowHandle window, Message message, uintptr_t wparam,
                        intptr_t lparam) {
    if (window == nullptr) {
        return {};  // the window system would refuse it; spare the call
    }
    DWORD_PTR answer = 0;
    const LRESULT ok = ::SendMessageTimeoutA(window, static_cast<UINT>(message), wparam, lparam,
                                             SMTO_ABORTIFHUNG | SMTO_NORMAL,
                                             static_cast<UINT>(send_bound_ms.load()), &answer);
    if (ok == 0) {
        return {};
    }
    return {true, static_cast<intptr_t>(answer)};
}

SendResult SendPointerToWindow(WindowHandle window, Message message, uintptr_t wparam,
                               const void* pointer) {
    return SendToWindow(window, message, wparam, reinterpret_cast<intptr_t>(pointer));
}

bool PostToWindow(WindowHandle window, Message message, uintptr_t wparam, intptr_t lparam) {
    return ::PostMessageA(window, static_cast<UINT>(message), wparam, lparam) != 0;
}

SendResult SendSetText(WindowHandle window, std::string_view text) {
    const std::string terminated(text);
    return SendPointerToWindow(window, Message::kSetText, 0, terminated.c_str());
}

std::string ReadListItemText(WindowHandle list, int index) {
    if (list == nullptr) {
        return {};
    }
    const auto index_param = static_cast<WPARAM>(index);
    DWORD_PTR length = 0;
    if (::SendMessageTimeoutW(list, LB_GETTEXTLEN, index_param, 0, SMTO_ABORTIFHUNG,
                              static_cast<UINT>(send_bound_ms.load()), &length) == 0 ||
        static_cast<LRESULT>(length) == LB_ERR) {
        return {};
    }
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (::SendMessageTimeoutW(list, LB_GETTEXT, index_param,
                              reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG,
                              static_cast<UINT>(send_bound_ms.load()), &copied) == 0 ||
        static_cast<LRESULT>(copied) == LB_ERR) {
        return {};
    }
    const std::size_t used = std::min<std::size_t>(copied, buffer.size() - 1);
    return WideToAnsi(std::wstring_view(buffer.data(), used));
}

}  // namespace lumivex
