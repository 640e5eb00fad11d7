#pragma once
#include <optional>

namespace lumivex {

// A point on the screen in pixels.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Where the mouse pointer is; std::nullopt when the window system cannot tell.
std::optional<ScreenPoint> ReadPointerPosition();

// Moves the mouse pointer; the window system keeps it on the desktop, so a point beyond
// the last pixel puts it at the edge. False when the window system refuses.
bool MovePointerTo(ScreenPoint point);

}  // namespace lumivex
