#pragma once
#include <windows.h>

#include <functional>
#include <map>

namespace lumivex::practice {

// Calls to make later on the user-interface thread, on timers of one window whose
// WM_TIMER messages are handed to Run.
class DelayedCalls {
  public:
    void Bind(HWND timer_window) { window_ = timer_window; }
    // False when the window system gives no timer.
    bool After(unsigned milliseconds, std::function<void()> call);
    // The call of this timer, once; unknown timers are ignored.
    void Run(UINT_PTR timer);
    void CancelAll();

  private:
    HWND window_ = nullptr;
    UINT_PTR next_timer_ = 1;
    std::map<UINT_PTR, std::function<void()>> pending_;
};

}  // namespace lumivex::practice
