#include "util/window_text.h"

#include "platform/window_messages.h"

namespace lumivex {

std::string ReadControlText(WindowHandle window) {
    return TryReadWindowText(window).value_or(std::string());
}

std::string ReadFirstListItem(WindowHandle list) {
    return ReadListItemText(list, 0);
}

}  // namespace lumivex
