#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window_handle.h"

namespace lumivex {

// A rich-edit control (RichEdit 2.0, 8-bit text) of this program's own. Character
// positions count from 0, a paragraph break counting one.

// Makes one as a child of `parent` (or, with nullptr, as a pop-up), at the pixel
// rectangle given; nullptr when the control cannot be made.
WindowHandle CreateRichEditControl(WindowHandle parent, int left, int top, int width, int height);
void DestroyRichEditControl(WindowHandle control);

struct RichEditRange {
    int32_t start = 0;
    int32_t end = 0;  // one behind the last selected character
};

// Selects start to end, each clipped to the text by the control.
void SelectRichEditRange(WindowHandle control, int32_t start, int32_t end);
RichEditRange SelectedRichEditRange(WindowHandle control);
std::string SelectedRichEditText(WindowHandle control);
// Replaces the selection with the text (in the insertion format); the caret follows it.
void ReplaceRichEditSelection(WindowHandle control, std::string_view text);

// The whole text, one character per position (a paragraph break is a single CR).
std::string RichEditText(WindowHandle control);
void SetRichEditText(WindowHandle control, std::string_view text);

// Character formatting. Reading fills every field (of the first selected character, or of
// the insertion point); setting changes only the fields that hold a value.
struct RichEditFormat {
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strike;
    std::optional<int32_t> color;  // red in the low byte; "automatic" reads as window text
    std::optional<std::string> font_name;
    std::optional<int> font_points;
};
RichEditFormat SelectedRichEditFormat(WindowHandle control);
void FormatRichEditSelection(WindowHandle control, const RichEditFormat& change);
// Changes all of the text and the control's default format.
void FormatAllRichEditText(WindowHandle control, const RichEditFormat& change);

}  // namespace lumivex
