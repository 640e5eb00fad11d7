#pragma once
#include <windows.h>

#include <string>

namespace lumivex::practice {

// The messenger's buddy-list window: a top-level window of class "_Oscar_BuddylistWin",
// captioned as the scenario says (the messenger writes "NAME's Buddy List"), with a list
// of buddies. The practice client plays the messenger too when a scenario opens it.
class BuddyListWindow {
  public:
    BuddyListWindow() = default;
    ~BuddyListWindow();
    BuddyListWindow(const BuddyListWindow&) = delete;
    BuddyListWindow& operator=(const BuddyListWindow&) = delete;

    // Opens the window, or gives the open one the new caption.
    bool Show(HINSTANCE instance, const std::string& caption);
    // Closes the window; false when none is open.
    bool Close();
    HWND window() const { return window_; }

  private:
    HWND window_ = nullptr;
};

}  // namespace lumivex::practice
