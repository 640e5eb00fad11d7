#include "app/window_behaviours.h"

#include "app/placement.h"
#include "platform/window_geometry.h"
#include "platform/window_messages.h"

namespace lumivex {
namespace {
// SC_MOVE with the low bits 2: the move command that follows the mouse.
constexpr uintptr_t kMoveWithMouse = 0xF012;
}

void KeepOnTop(WindowHandle window) { SetTopmost(window, true); }

void ReleaseOnTop(WindowHandle window) { SetTopmost(window, false); }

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
