/*
 * Reads and sets the pointer position in screen pixels, turning a failure into nullopt or false.
 */
#include "platform/mouse_pointer.h"

#include <windows.h>

namespace lumivex {

std::optional<ScreenPoint> ReadPointerPosition() {
    POINT point{};
    if (!::GetCursorPos(&point))
        return std::nullopt;
    return ScreenPoint{point.x, point.y};
}

bool MovePointerTo(ScreenPoint point) {
    return ::SetCursorPos(point.x, point.y) != 0;
}

}  // namespace lumivex
