#pragma once
#include <string>

#include "platform/window_handle.h"

namespace lumivex {

// The first child of `parent` of the class whose window text is `text`: one lookup by
// class and text, compared as the window system compares them (without regard to case).
// nullptr when there is none, or when `parent` is nullptr (no top-level search).
WindowHandle FindChildWindowWithText(WindowHandle parent, const char* class_name,
                                     const std::string& text);

}  // namespace lumivex
