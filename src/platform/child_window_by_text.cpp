#include "platform/child_window_by_text.h"

#include <windows.h>

namespace lumivex {

WindowHandle FindChildWindowWithText(WindowHandle parent, const char* class_name,
                                     const std::string& text) {
    if (parent == nullptr)
        return nullptr;
    return ::FindWindowExA(parent, nullptr, class_name, text.c_str());
}

}  // namespace lumivex
