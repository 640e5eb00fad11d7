#include "platform/window_messages.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/ansi_text.h"
#include "platform/message_pump.h"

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
    // A program that has already stopped answering is not sent the message at all (the
    // send gives up at once), so it cannot act on it later.
    if (::IsHungAppWindow(window)) {
        return {};
    }
    const auto bound = std::chrono::milliseconds(send_bound_ms.load());
    const auto start = std::chrono::steady_clock::now();
    DWORD_PTR answer = 0;
    const LRESULT ok = ::SendMessageTimeoutA(window, static_cast<UINT>(message), wparam, lparam,
                                             SMTO_ABORTIFHUNG | SMTO_NORMAL,
                                             static_cast<UINT>(bound.count()), &answer);
    if (ok != 0) {
        return {true, static_cast<intptr_t>(answer)};
    }
    // Giving up before the bound means the message was refused (no such window, or a
    // program that stopped answering meanwhile); giving up at the bound means the
    // window had it and may still act on it. The clock's tick is allowed for.
    const auto waited = std::chrono::steady_clock::now() - start;
    SendResult result;
    result.maybe_taken = ::IsWindow(window) && waited + std::chrono::milliseconds(50) >= bound;
    return result;
}

LaterAnswer WaitForLaterAnswer(WindowHandle window, std::chrono::milliseconds limit) {
    constexpr std::chrono::milliseconds kAskFor{100};
    constexpr std::chrono::milliseconds kRest{20};
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (window == nullptr || !::IsWindow(window)) {
            return LaterAnswer::kGone;
        }
        // Asked whether hung or not: a program busy in one long message is "hung" to the
        // window system, which then refuses the ask at once; the rest below paces it.
        DWORD_PTR ignored = 0;
        if (::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL,
                                  static_cast<UINT>(kAskFor.count()), &ignored) != 0) {
            return LaterAnswer::kAnswered;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= end) {
            return ::IsWindow(window) ? LaterAnswer::kNoAnswer : LaterAnswer::kGone;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
        RestInMessageQueue(static_cast<double>(std::min(kRest, left).count()) / 1000.0);
    }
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

std::optional<std::string> TryReadWindowText(WindowHandle window) {
    const SendResult length = SendToWindow(window, Message::kGetTextLength);
    if (!length)
        return std::nullopt;
    if (length.value <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(length.value) + 1, '\0');
    const SendResult copied =
        SendPointerToWindow(window, Message::kGetText, buffer.size(), buffer.data());
    if (!copied)
        return std::nullopt;
    // The length may overstate the text (the window system allows that where it converts
    // between 8-bit and wide text, or the text shrank in between); what the copy reports
    // is the text, so no stray zero characters end up at its end.
    const auto count = std::clamp<intptr_t>(copied.value, 0, length.value);
    return std::string(buffer.data(), static_cast<std::size_t>(count));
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
