/*
 * Wraps list-box and combo-box messages. Counts and additions go through SendToWindow. Combo entry
 * text is read with wide, timed-out sends and then converted by WideToAnsi.
 */
#include "platform/list_controls.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/ansi_text.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

// The list messages that the Message enum does not name; sent like every other message.
Message AsMessage(UINT message) {
    return static_cast<Message>(message);
}

int CountOf(WindowHandle control, UINT count_message) {
    const SendResult count = SendToWindow(control, AsMessage(count_message));
    // A failed send or a negative answer such as LB_ERR (-1) gives 0.
    return count && count.value > 0 ? static_cast<int>(count.value) : 0;
}

void Add(WindowHandle control, UINT add_message, std::string_view text) {
    // The copy supplies the terminating zero that the add message needs, which a string_view may
    // lack.
    const std::string terminated(text);
    SendPointerToWindow(control, AsMessage(add_message), 0, terminated.c_str());
}

}  // namespace

int ListEntryCount(WindowHandle list) {
    return CountOf(list, LB_GETCOUNT);
}
void AddListEntry(WindowHandle list, std::string_view text) {
    Add(list, LB_ADDSTRING, text);
}

int ComboEntryCount(WindowHandle combo) {
    return CountOf(combo, CB_GETCOUNT);
}
void AddComboEntry(WindowHandle combo, std::string_view text) {
    Add(combo, CB_ADDSTRING, text);
}

std::string ReadComboItemText(WindowHandle combo, int index) {
    if (combo == nullptr)
        return {};
    const auto index_param = static_cast<WPARAM>(index);
    // SMTO_ABORTIFHUNG with the shared bound keeps a hung owner from blocking this thread; a
    // failure or CB_ERR gives empty text.
    const auto bound = static_cast<UINT>(SendBound().count());
    DWORD_PTR length = 0;
    if (::SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, index_param, 0, SMTO_ABORTIFHUNG, bound,
                              &length) == 0 ||
        static_cast<LRESULT>(length) == CB_ERR) {
        return {};
    }
    // One extra character holds the terminating zero that CB_GETLBTEXT writes.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (::SendMessageTimeoutW(combo, CB_GETLBTEXT, index_param,
                              reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG, bound,
                              &copied) == 0 ||
        static_cast<LRESULT>(copied) == CB_ERR) {
        return {};
    }
    // The clamp keeps a reply larger than the buffer from reaching past it: a length of 5 gives a
    // 6-character buffer with at most 5 used.
    const std::size_t used = std::min<std::size_t>(copied, buffer.size() - 1);
    return WideToAnsi(std::wstring_view(buffer.data(), used));
}

}  // namespace lumivex
