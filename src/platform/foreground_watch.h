#pragma once
#include <functional>

#include "platform/window_handle.h"

namespace lumivex {

// Calls `changed` each time another program's window comes to the front, for as long as
// the watch lives, with the window that came forward (or that took the keyboard focus as
// it did), and once more when that program has handled everything that came with it (it
// answers a message of no effect; a hung program is not waited for). The calls come on
// the thread that made the watch, from its message loop (any wait that pumps messages
// will do), never from inside another program. Watches are made and ended on the
// user-interface thread.
//
// Windows tells of a new foreground window; Wine tells only of the keyboard focus moving,
// which a window coming forward brings with it. The watch listens to both, so it may call
// more than once for one change, and also when the focus moves inside the other program.
class ForegroundWatch {
  public:
    explicit ForegroundWatch(std::function<void(WindowHandle)> changed);
    ~ForegroundWatch();
    ForegroundWatch(const ForegroundWatch&) = delete;
    ForegroundWatch& operator=(const ForegroundWatch&) = delete;

    // False when the window system refused the watch: `changed` is then never called.
    bool watching() const { return foreground_hook_ != nullptr || focus_hook_ != nullptr; }

  private:
    std::function<void(WindowHandle)> changed_;
    void* foreground_hook_ = nullptr;
    void* focus_hook_ = nullptr;
};

}  // namespace lumivex
