#include "platform/child_controls.h"

#include <windows.h>

#include <vector>

namespace lumivex {

static_assert(kButtonClicked == BN_CLICKED);
namespace {

HWND CreateChild(const char* class_name, DWORD ex_style, DWORD style, HWND parent,
                 const PixelRect& place, std::string_view text, int id) {
    const std::string caption(text);
    return ::CreateWindowExA(
        ex_style, class_name, caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
        place.left, place.top, place.width, place.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

WindowHandle CreateHorizontalScrollBar(WindowHandle parent, const PixelRect& place, int id) {
    return CreateChild("SCROLLBAR", 0, SBS_HORZ, parent, place, "", id);
}

WindowHandle CreateOptionButton(WindowHandle parent, const PixelRect& place, std::string_view text,
                                int id) {
    return CreateChild("BUTTON", 0, BS_RADIOBUTTON, parent, place, text, id);
}

WindowHandle CreateTextBox(WindowHandle parent, const PixelRect& place, std::string_view text,
                           int id) {
    // A Unicode box: whatever the user pastes stays as it is, to be checked before it
    // goes into the client's code page, instead of turning into '?' on the way in.
    const std::string caption(text);
    const int wide_length = ::MultiByteToWideChar(CP_ACP, 0, caption.c_str(), -1, nullptr, 0);
    std::wstring wide_caption(static_cast<std::size_t>(wide_length > 0 ? wide_length : 1), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, caption.c_str(), -1, wide_caption.data(), wide_length);
    const HWND box = ::CreateWindowExW(
        WS_EX_CLIENTEDGE, L"EDIT", wide_caption.c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, place.left, place.top,
        place.width, place.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(box, EM_SETLIMITTEXT, 0, 0);  // 0: as much as the system allows
    return box;
}

WindowHandle CreateDefaultPushButton(WindowHandle parent, const PixelRect& place,
                                     std::string_view text, int id) {
    return CreateChild("BUTTON", 0, BS_DEFPUSHBUTTON, parent, place, text, id);
}

void SetScrollBarRange(WindowHandle bar, int minimum, int maximum) {
    ::SetScrollRange(bar, SB_CTL, minimum, maximum, TRUE);
}

int ScrollBarPosition(WindowHandle bar) {
    return ::GetScrollPos(bar, SB_CTL);
}

void SetScrollBarPosition(WindowHandle bar, int position) {
    ::SetScrollPos(bar, SB_CTL, position, TRUE);
}

bool IsOptionSelected(WindowHandle option) {
    return ::SendMessageA(option, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetOptionSelected(WindowHandle option, bool selected) {
    ::SendMessageA(option, BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::string OwnControlText(WindowHandle control) {
    const int length = ::GetWindowTextLengthA(control);
    if (length <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetWindowTextA(control, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

std::string OwnControlTextUtf8(WindowHandle control) {
    const int length = ::GetWindowTextLengthW(control);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(control, wide.data(), length + 1);
    if (copied <= 0) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), copied, nullptr, 0, nullptr,
                                           nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), copied, text.data(), size, nullptr, nullptr);
    return text;
}

void SetOwnControlText(WindowHandle control, std::string_view text) {
    const std::string terminated(text);
    ::SetWindowTextA(control, terminated.c_str());
}

WindowHandle ControlById(WindowHandle parent, int id) {
    return ::GetDlgItem(parent, id);
}
int ControlIdOf(WindowHandle control) {
    return ::GetDlgCtrlID(control);
}
void FocusControl(WindowHandle control) {
    ::SetFocus(control);
}
WindowHandle FocusedControl() {
    return ::GetFocus();
}

bool IsInsideWindow(WindowHandle parent, WindowHandle child) {
    return child != nullptr && (child == parent || ::IsChild(parent, child));
}

}  // namespace lumivex
