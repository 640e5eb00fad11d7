#pragma once
#include <windows.h>

#include <string>

#include "child_controls.h"

namespace lumivex::practice {

class Desktop;

// A document window of the client: an MDI child of class "AOL Child" with a C++ object
// behind it. The object belongs to the Desktop and goes when its window is destroyed.
class DocumentWindow {
  public:
    explicit DocumentWindow(Desktop& desktop) : desktop_(desktop) {}
    virtual ~DocumentWindow() = default;
    DocumentWindow(const DocumentWindow&) = delete;
    DocumentWindow& operator=(const DocumentWindow&) = delete;

    static bool EnsureClass(HINSTANCE instance);
    // The object of a document window that is still there; nullptr for any other window.
    static DocumentWindow* Of(HWND window);

    // Makes the window in the MDI area, activated as the client does with a new window.
    // `place` in pixels at 96 dots per inch (layout.h).
    bool Create(HWND mdi_client, const std::string& caption, const RECT& place);
    HWND window() const { return window_; }
    std::string Caption() const;

    // Adds a child control after the ones already there; nullptr when it cannot.
    HWND AddChild(const ChildWindowPlan& child, const RECT& place);

  protected:
    Desktop& desktop() const { return desktop_; }
    // WM_COMMAND from a child control; true when handled.
    virtual bool OnCommand(HWND, WORD) { return false; }
    // WM_CLOSE has arrived; the window closes once this returns.
    virtual void OnClose() {}
    // WM_CLOSE has arrived: true keeps the window open (OnClose is then not called).
    virtual bool RefuseClose() { return false; }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    Desktop& desktop_;
    HWND window_ = nullptr;
    int next_child_id_ = 1000;
};

}  // namespace lumivex::practice
