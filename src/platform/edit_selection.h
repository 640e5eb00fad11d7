#pragma once
#include <string_view>

#include "platform/window_messages.h"

namespace lumivex {

// EM_SETSEL: selects characters `start` up to (not including) `end` of an edit or rich
// edit control; start == end puts the caret there, -1 as `end` means the end of the text.
SendResult SendSetSelection(WindowHandle window, long start, long end);

// EM_REPLACESEL with the 8-bit text (zero-terminated copy made here): replaces the
// selection, or inserts at the caret when nothing is selected; the caret ends after the
// text. Whatever else the box holds stays.
SendResult SendReplaceSelection(WindowHandle window, std::string_view text);

}  // namespace lumivex
