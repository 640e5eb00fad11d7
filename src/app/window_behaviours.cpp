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

// The message and the timers that bring a window back on top after another program's
// activation.
constexpr Message kStayOnTop = static_cast<Message>(static_cast<unsigned>(Message::kApp) + 1);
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

bool HandleStayOnTopMessage(WindowHandle window, unsigned message, std::uintptr_t wparam) {
    const auto kind = static_cast<Message>(message);
    if (kind == Message::kActivateApp && wparam == 0) {
        // Another program's turn: look once its activation is over.
        PostToWindow(window, kStayOnTop);
        return false;
    }
    if (kind == kStayOnTop) {
        RaiseIfShownOnTop(window);
        StartWindowTimer(window, kStayOnTopSoon, 250);
        StartWindowTimer(window, kStayOnTopLater, 1000);
        return true;
    }
    if (kind == Message::kTimer && (wparam == kStayOnTopSoon || wparam == kStayOnTopLater)) {
        StopWindowTimer(window, wparam);  // each comes once
        RaiseIfShownOnTop(window);
        return true;
    }
    return false;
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
