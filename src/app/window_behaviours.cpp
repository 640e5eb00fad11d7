#include "app/window_behaviours.h"

#include "app/placement.h"
#include "platform/window_geometry.h"
#include "platform/window_lookup.h"
#include "platform/window_messages.h"
#include "platform/window_timers.h"

namespace lumivex {
namespace {
// SC_MOVE with the low bits 2: the move command that follows the mouse.
constexpr uintptr_t kMoveWithMouse = 0xF012;

// The timers that bring a window back on top after another program's activation.
constexpr std::uintptr_t kStayOnTopSoon = 0x4C01;
constexpr std::uintptr_t kStayOnTopLater = 0x4C02;

void RaiseIfShownOnTop(WindowHandle window) {
    if (IsWindowShown(window) && IsTopmost(window)) {
        RaiseAmongTopmost(window);
    }
}
}  // namespace

void KeepOnTop(WindowHandle window) { SetTopmost(window, true); }

void ReleaseOnTop(WindowHandle window) { SetTopmost(window, false); }

void StayOnTopOfOtherPrograms(WindowHandle window) {
    RaiseIfShownOnTop(window);
    StartWindowTimer(window, kStayOnTopSoon, 250);
    StartWindowTimer(window, kStayOnTopLater, 1000);
}

bool OnStayOnTopTimer(WindowHandle window, std::uintptr_t timer) {
    if (timer != kStayOnTopSoon && timer != kStayOnTopLater) {
        return false;
    }
    StopWindowTimer(window, timer);  // each comes once
    RaiseIfShownOnTop(window);
    return true;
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
