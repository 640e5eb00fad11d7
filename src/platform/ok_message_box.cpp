#include "platform/ok_message_box.h"

#include <windows.h>

#include <string>

namespace lumivex {

void ShowOkMessageBox(std::string_view text, std::string_view caption) {
    const std::string terminated_text(text);
    const std::string terminated_caption(caption);
    ::MessageBoxA(nullptr, terminated_text.c_str(), terminated_caption.c_str(), MB_OK);
}

}  // namespace lumivex
