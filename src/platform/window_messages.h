#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window_handle.h"

namespace lumivex {

// The window messages the system sends or posts, by their window-system numbers.
enum class Message : unsigned {
    kSetText = 0x000C,
    kGetText = 0x000D,
    kGetTextLength = 0x000E,
    kClose = 0x0010,
    kActivateApp = 0x001C,
    kKeyDown = 0x0100,
    kKeyUp = 0x0101,
    kChar = 0x0102,
    kCommand = 0x0111,
    kSysCommand = 0x0112,
    kTimer = 0x0113,
    kLButtonDown = 0x0201,
    kLButtonUp = 0x0202,
    kLButtonDoubleClick = 0x0203,
    kClear = 0x0303,
    kButtonGetCheck = 0x00F0,
    kButtonSetCheck = 0x00F1,
    kListSetCurSel = 0x0186,
    kListGetText = 0x0189,
    kListGetTextLength = 0x018A,
    kListGetCount = 0x018B,
    kListGetItemData = 0x0199,
    kApp = 0x8000,  // the first of the messages a program defines for itself
};

// Virtual keys used by the key-press operations.
inline constexpr uintptr_t kKeySpace = 0x20;
inline constexpr uintptr_t kKeyReturn = 0x0D;
inline constexpr uintptr_t kKeyDown = 0x28;

struct SendResult {
    bool delivered = false;  // false: no such window, or it did not answer in time
    intptr_t value = 0;      // the window's answer when delivered
    // Not delivered because the bound ran out while the window had the message or had it
    // queued: it may still act on it. False when the message never reached the window
    // (no such window, or its program had already stopped answering).
    bool maybe_taken = false;
    explicit operator bool() const { return delivered; }
};

// Every message this system sends to a window goes through here. It waits for the
// window's answer, but never longer than the send bound, and gives up at once on a
// window whose program has stopped answering, so a hung client cannot freeze us.
SendResult SendToWindow(WindowHandle window, Message message, uintptr_t wparam = 0,
                        intptr_t lparam = 0);
// The same with a pointer in lParam (texts and buffers).
SendResult SendPointerToWindow(WindowHandle window, Message message, uintptr_t wparam,
                               const void* pointer);

// Posts and returns at once; false when the window system refuses (no such window).
bool PostToWindow(WindowHandle window, Message message, uintptr_t wparam = 0,
                  intptr_t lparam = 0);

// What a window that did not answer a message in time did next.
enum class LaterAnswer {
    kAnswered,   // its program answers messages again: what it was handling is done
    kGone,       // the window no longer exists
    kNoAnswer,   // it still did not answer when the limit ran out
};

// Waits, at most `limit`, until the window's program answers messages again: it is asked
// a message that does nothing, answered only once everything sent to it before has been
// handled. Between asks it rests in this thread's message queue, pumping it.
LaterAnswer WaitForLaterAnswer(WindowHandle window, std::chrono::milliseconds limit);

// The send bound: 5 seconds unless a caller sets another.
std::chrono::milliseconds SendBound();
void SetSendBound(std::chrono::milliseconds bound);

// The window's text (WM_GETTEXTLENGTH, then WM_GETTEXT), zero characters inside kept;
// nullopt when either message was not answered, so a caller can tell an empty box from
// one it could not read.
std::optional<std::string> TryReadWindowText(WindowHandle window);

// WM_SETTEXT with the 8-bit text (zero-terminated copy made here).
SendResult SendSetText(WindowHandle window, std::string_view text);

// The text of entry `index` of a list box in any process. Read with the wide message
// and converted to the ANSI code page: across processes Wine answers the 8-bit message
// in UTF-16, and the wide form is right on Windows too. Empty text when it fails.
std::string ReadListItemText(WindowHandle list, int index);

}  // namespace lumivex
