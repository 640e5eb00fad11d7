#pragma once
#include <windows.h>

namespace lumivex::practice {

class Desktop;

// The client's main window: class "AOL Frame25", a menu bar, an "AOL Toolbar" child
// holding the "_AOL_Toolbar" strip, and the "MDIClient" area for the document windows.
// Closing it ends the client's message loop.
class MainWindow {
  public:
    explicit MainWindow(Desktop& desktop) : desktop_(desktop) {}

    // False when a step fails, and then *failed_step names it.
    bool Create(HINSTANCE instance, const char** failed_step);
    HWND frame() const { return frame_; }
    HWND mdi_client() const { return mdi_client_; }
    HWND toolbar_strip() const { return strip_; }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    void Layout();
    bool OnMenuCommand(WORD id);

    Desktop& desktop_;
    HWND frame_ = nullptr;
    HWND toolbar_ = nullptr;
    HWND strip_ = nullptr;
    HWND mdi_client_ = nullptr;
};

}  // namespace lumivex::practice
