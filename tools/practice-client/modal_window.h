#pragma once
#include <windows.h>

#include <string>

#include "child_controls.h"

namespace lumivex::practice {

class ServiceWindows;

// A modal window of the client: a top-level window of class "_AOL_Modal" owned by the
// main window, with child controls made like a document window's. WM_CLOSE closes it and
// writes a "closed" record. The object belongs to the ServiceWindows and goes when its
// window is destroyed. Whether the press that opened one waits for it to close is the
// opener's choice (HoldUntilClosed).
class ModalWindow {
  public:
    explicit ModalWindow(ServiceWindows& services) : services_(services) {}
    virtual ~ModalWindow();
    ModalWindow(const ModalWindow&) = delete;
    ModalWindow& operator=(const ModalWindow&) = delete;

    static bool EnsureClass(HINSTANCE instance);
    // The object of a modal window that is still there; nullptr for any other window.
    static ModalWindow* Of(HWND window);

    bool Create(HWND owner, const std::string& caption, SIZE size);
    HWND window() const { return window_; }
    std::string Caption() const;

    // Adds a child control after the ones already there; nullptr when it cannot.
    HWND AddChild(const ChildWindowPlan& child, const RECT& place);

  protected:
    ServiceWindows& services() const { return services_; }
    // WM_COMMAND from a child control; true when handled.
    virtual bool OnCommand(HWND, WORD) { return false; }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    ServiceWindows& services_;
    HWND window_ = nullptr;
    int next_child_id_ = 1000;
};

// Handles the client's messages until `window` has gone, as the client does while a
// window of its own waits for the user: the press being handled, the one that opened the
// window, is answered only afterwards, so a sender of that press waits (until its send
// bound). A quit message ends the wait early and is put back for the main loop.
void HoldUntilClosed(HWND window);

}  // namespace lumivex::practice
