#pragma once
#include <cstdint>
#include <string_view>

#include "platform/window_geometry.h"
#include "platform/window_handle.h"

namespace lumivex {

// A text label of the system's own windows: its text in one colour on a background
// of another, in the font WM_SETFONT gives it. It never takes the keyboard focus.
// A click (button down and up again on the label) tells the parent WM_COMMAND with
// the label's id and kLabelClicked.
inline constexpr const char* kLabelClass = "LumivexLabel";
inline constexpr unsigned kLabelClicked = 0;  // STN_CLICKED

bool RegisterLabelClass();

WindowHandle CreateLabel(WindowHandle parent, const PixelRect& place, std::string_view text, int id,
                         int32_t back_color, int32_t fore_color);

}  // namespace lumivex
