#include "util/window_text.h"

#include <algorithm>
#include <vector>

#include "platform/window_messages.h"

namespace lumivex {

std::string ReadControlText(WindowHandle window) {
    const SendResult length = SendToWindow(window, Message::kGetTextLength);
    if (!length || length.value <= 0)
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(length.value) + 1, '\0');
    const SendResult copied =
        SendPointerToWindow(window, Message::kGetText, buffer.size(), buffer.data());
    if (!copied)
        return {};
    // The length may overstate the text (the window system allows that where it converts
    // between 8-bit and wide text, or the text shrank in between); what the copy reports
    // is the text, so no stray zero characters end up at its end.
    const auto count = std::clamp<intptr_t>(copied.value, 0, length.value);
    return std::string(buffer.data(), static_cast<std::size_t>(count));
}

std::string ReadFirstListItem(WindowHandle list) {
    return ReadListItemText(list, 0);
}

}  // namespace lumivex
