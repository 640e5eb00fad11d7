#pragma once
#include <windows.h>

#include <string>

#include "child_controls.h"

namespace lumivex::practice {

class ServiceWindows;

// A modal window of the client: a top-level window of class "_AOL_Modal" owned by the
// main window, with child controls made like a document window's. It does not hold the
// client's other windows back, so a sent click that opens one returns at once. WM_CLOSE
// closes it and writes a "closed" record. The object belongs to the ServiceWindows and
// goes when its window is destroyed.
class ModalWindow {
  public:
    explicit ModalWindow(ServiceWindows& services) : services_(services) {}
    virtual ~ModalWindow();
    ModalWindow(const ModalWindow&) = delete;
    ModalWindow& operator=(const ModalWindow&) = delete;

    static bool EnsureClass(HINSTANCE instance);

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

}  // namespace lumivex::practice
