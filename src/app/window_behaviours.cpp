#include "app/window_behaviours.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/placement.h"
#include "platform/foreground_watch.h"
#include "platform/window_geometry.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {
// SC_MOVE with the low bits 2: the move command that follows the mouse.
constexpr uintptr_t kMoveWithMouse = 0xF012;

// The windows kept on top, and the watch that brings them back above another program's
// window each time one comes to the front. Without a window manager (Wine on a bare X
// display or in its own desktop) the other program's window comes over a topmost window
// on the screen, though not in the window order; on Windows a topmost window already
// stays above and raising it changes nothing that shows.
struct WindowsOnTop {
    std::vector<WindowHandle> windows;
    std::unique_ptr<ForegroundWatch> watch;
};

WindowsOnTop& OnTop() {
    static WindowsOnTop on_top;
    return on_top;
}

void RaiseWindowsOnTop(WindowHandle /*new_foreground*/) {
    for (const WindowHandle window : OnTop().windows) {
        if (IsWindowShown(window) && IsTopmost(window)) {
            RaiseAmongTopmost(window);
        }
    }
}
}  // namespace

void KeepOnTop(WindowHandle window) {
    SetTopmost(window, true);
    WindowsOnTop& on_top = OnTop();
    // A window that is gone may come back under the same handle: drop it first.
    std::erase_if(on_top.windows, [](WindowHandle kept) { return !WindowExists(kept); });
    if (std::find(on_top.windows.begin(), on_top.windows.end(), window) == on_top.windows.end()) {
        on_top.windows.push_back(window);
    }
    if (on_top.watch == nullptr) {
        on_top.watch = std::make_unique<ForegroundWatch>(&RaiseWindowsOnTop);
    }
}

void ReleaseOnTop(WindowHandle window) {
    SetTopmost(window, false);
    std::erase(OnTop().windows, window);
}

void PlaceNearCentre(WindowHandle window) {
    const PixelRect outer = WindowRect(window);
    const TwipsPoint at = NearCentrePosition(
        PixelsToTwipsX(ScreenWidthPixels()), PixelsToTwipsY(ScreenHeightPixels()),
        PixelsToTwipsX(outer.width), PixelsToTwipsY(outer.height));
    MoveWindowTo(window, TwipsToPixelsX(at.left), TwipsToPixelsY(at.top));
}

void DragWindow(WindowHandle window) {
    ReleaseMouseCapture();
    // Our own window: the move loop runs inside this send until the button comes up.
    SendToWindow(window, Message::kSysCommand, kMoveWithMouse, 0);
}

}  // namespace lumivex
