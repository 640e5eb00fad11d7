#include "platform/foreground_watch.h"

#include <windows.h>

#include <map>
#include <utility>

namespace lumivex {
namespace {

using Callback = const std::function<void(WindowHandle)>*;

// The window system's callback carries no context of ours, so the watches are kept by
// hook. An out-of-context hook is called on the thread that set it. The table outlives
// every watch, also one that a static object ends at the program's exit.
std::map<HWINEVENTHOOK, Callback>& Callbacks() {
    static auto* callbacks = new std::map<HWINEVENTHOOK, Callback>;
    return *callbacks;
}

void CALLBACK OnAnswer(HWND window, UINT /*message*/, ULONG_PTR hook, LRESULT /*result*/) {
    const auto found = Callbacks().find(reinterpret_cast<HWINEVENTHOOK>(hook));
    if (found != Callbacks().end()) {
        (*found->second)(window);
    }
}

void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG /*child*/,
                      DWORD /*thread*/, DWORD /*time*/) {
    const auto found = Callbacks().find(hook);
    if (found == Callbacks().end() || window == nullptr) {
        return;
    }
    if (event == EVENT_SYSTEM_FOREGROUND && object != OBJID_WINDOW) {
        return;
    }
    (*found->second)(window);
    // The other program may still be bringing its window forward on the screen after it
    // told of it (its drawing requests reach the display when its thread next waits).
    // Its answer to a message of no effect comes once it has handled all that: then the
    // watch calls again. A hung program never answers, and nothing waits for it.
    ::SendMessageCallbackA(window, WM_NULL, 0, 0, &OnAnswer, reinterpret_cast<ULONG_PTR>(hook));
    // Wine's own desktop window may bring the window forward on the screen as well.
    ::SendMessageCallbackA(::GetDesktopWindow(), WM_NULL, 0, 0, &OnAnswer,
                           reinterpret_cast<ULONG_PTR>(hook));
}

void* Hook(DWORD event, Callback callback) {
    const HWINEVENTHOOK hook = ::SetWinEventHook(event, event, nullptr, &OnEvent, 0, 0,
                                                 WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (hook != nullptr) {
        Callbacks()[hook] = callback;
    }
    return hook;
}

void Unhook(void* hook) {
    if (hook != nullptr) {
        ::UnhookWinEvent(static_cast<HWINEVENTHOOK>(hook));
        Callbacks().erase(static_cast<HWINEVENTHOOK>(hook));
    }
}

}  // namespace

ForegroundWatch::ForegroundWatch(std::function<void(WindowHandle)> changed)
    : changed_(std::move(changed)),
      foreground_hook_(Hook(EVENT_SYSTEM_FOREGROUND, &changed_)),
      focus_hook_(Hook(EVENT_OBJECT_FOCUS, &changed_)) {}

ForegroundWatch::~ForegroundWatch() {
    Unhook(foreground_hook_);
    Unhook(focus_hook_);
}

}  // namespace lumivex
