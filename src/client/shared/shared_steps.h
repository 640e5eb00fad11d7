#pragma once
#include <chrono>
#include <cstdint>
#include <string_view>

#include "chatlink/client_press.h"
#include "platform/window_handle.h"
#include "util/wait_limit.h"

namespace lumivex {

// Virtual keys the client's menus and windows are pressed with.
enum class VirtualKey : std::uintptr_t {
    kReturn = 0x0D,
    kSpace = 0x20,
    kUp = 0x26,
    kRight = 0x27,
    kDown = 0x28,
};

// The Nth child (counted from 1) of `parent` of the class: N chained lookups, the first
// for the first child of the class, each further one for the next child of the class
// after the window found before. nullptr when there are fewer than N, or N < 1: the
// chain stops at the first lookup that finds nothing, where a lookup "after nothing"
// would start again at the first child and hand out a wrong control as the Nth.
WindowHandle NthChild(WindowHandle parent, const char* class_name, int n);

// The first child of the class under `parent`; nullptr under no window (a lookup under
// no window would search the top-level windows).
WindowHandle FirstChild(WindowHandle parent, const char* class_name);

// How often a press that opens a window is repeated until the window is there.
inline constexpr std::chrono::milliseconds kPressEvery{1000};

// The four ways of pressing a control. Mouse messages carry wParam 0, key messages the
// key; lParam is 0. Posted: the messages are queued and the call returns at once, before
// the client has acted. Sent: the call returns once the client has handled both messages
// (or the send bound ran out on a hung client). The result says whether both messages
// got through; a handle of nullptr gets nothing.
bool PostedClick(WindowHandle control);  // WM_LBUTTONDOWN, WM_LBUTTONUP
bool SentClick(WindowHandle control);
bool PostedKeyPress(WindowHandle window, VirtualKey key);  // WM_KEYDOWN, WM_KEYUP
bool SentKeyPress(WindowHandle window, VirtualKey key);

// A sent click that makes the client do something (a send icon, a check box), judged as
// SettlePress has it: answered, done; never reached the client, not done; still busy at
// the send bound, a wait (within `limit`, pumping) for the client to answer again and then
// `look` decides. A button-down the client is still busy with is waited for the same way
// before the button-up goes, and then `look` decides: that button-down may have been
// taken back unread, and a button-up alone is no click. The click is never repeated.
PressOutcome SettledClick(WindowHandle control, WaitLimit limit, const PressLook& look);

// The first document window of the client whose caption is exactly `caption`.
WindowHandle FindDocumentWindowByCaption(std::string_view caption);

// The first top-level window of the class whose caption is exactly `caption`.
WindowHandle FindTopLevelWindowByCaption(const char* class_name, std::string_view caption);

}  // namespace lumivex
