#include "client/shared/shared_steps.h"

#include "chatlink/captions.h"
#include "chatlink/client_tree.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {

// Posting to nullptr would put the message into this program's own queue.
bool PostPair(WindowHandle window, Message first, Message second, std::uintptr_t wparam) {
    if (window == nullptr)
        return false;
    const bool down = PostToWindow(window, first, wparam, 0);
    const bool up = PostToWindow(window, second, wparam, 0);
    return down && up;
}

bool SendPair(WindowHandle window, Message first, Message second, std::uintptr_t wparam) {
    const bool down = static_cast<bool>(SendToWindow(window, first, wparam, 0));
    const bool up = static_cast<bool>(SendToWindow(window, second, wparam, 0));
    return down && up;
}

std::uintptr_t KeyCode(VirtualKey key) {
    return static_cast<std::uintptr_t>(key);
}

}  // namespace

WindowHandle NthChild(WindowHandle parent, const char* class_name, int n) {
    WindowHandle found = nullptr;
    for (int i = 1; i <= n; ++i) {
        found = FindChildWindow(parent, found, class_name);
        if (found == nullptr)
            return nullptr;  // a lookup "after nothing" would start again at the first
    }
    return found;
}

WindowHandle FirstChild(WindowHandle parent, const char* class_name) {
    return parent ? FindChildWindow(parent, nullptr, class_name) : nullptr;
}

bool PostedClick(WindowHandle control) {
    return PostPair(control, Message::kLButtonDown, Message::kLButtonUp, 0);
}

bool SentClick(WindowHandle control) {
    return SendPair(control, Message::kLButtonDown, Message::kLButtonUp, 0);
}

PressOutcome SettledClick(WindowHandle control, WaitLimit limit, const PressLook& look) {
    const PressUnderWay under_way;
    const Deadline deadline(limit);
    const SendResult down = SendToWindow(control, Message::kLButtonDown, 0, 0);
    if (down) {
        const SendResult up = SendToWindow(control, Message::kLButtonUp, 0, 0);
        return SettlePress(up, control, RemainingLimit(deadline), look);
    }
    if (!down.maybe_taken)
        return PressOutcome::kNotDone;  // never reached the client: no button-up follows
    // Only half a click so far: the button-up must not go while the client may still be
    // busy with the button-down.
    if (WaitForLaterAnswer(control, deadline.remaining()) != LaterAnswer::kAnswered)
        return PressOutcome::kUnknown;
    // A send that runs out before the client has read the message takes it back, so the
    // button-down may never have arrived: the button-up's answer proves nothing either way,
    // and only what the client shows decides.
    SendToWindow(control, Message::kLButtonUp, 0, 0);
    SendResult undecided;
    undecided.maybe_taken = true;
    return SettlePress(undecided, control, RemainingLimit(deadline), look);
}

bool PostedKeyPress(WindowHandle window, VirtualKey key) {
    return PostPair(window, Message::kKeyDown, Message::kKeyUp, KeyCode(key));
}

bool SentKeyPress(WindowHandle window, VirtualKey key) {
    return SendPair(window, Message::kKeyDown, Message::kKeyUp, KeyCode(key));
}

WindowHandle FindDocumentWindowByCaption(std::string_view caption) {
    for (WindowHandle document = FirstDocumentWindow(); document != nullptr;
         document = NextDocumentWindow(document)) {
        if (ReadWindowCaption(document) == caption)
            return document;
    }
    return nullptr;
}

WindowHandle FindTopLevelWindowByCaption(const char* class_name, std::string_view caption) {
    for (WindowHandle window = FindChildWindow(nullptr, nullptr, class_name); window != nullptr;
         window = FindChildWindow(nullptr, window, class_name)) {
        if (ReadWindowCaption(window) == caption)
            return window;
    }
    return nullptr;
}

}  // namespace lumivex
