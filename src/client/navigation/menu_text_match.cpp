#include "client/navigation/menu_text_match.h"

#include <algorithm>

#include "util/windows1252.h"

namespace lumivex {

std::string MenuTextBuffer(std::string_view item_text) {
    std::string buffer(kMenuTextBufferSize, ' ');
    const std::size_t copied = std::min(item_text.size(), kMenuTextBufferSize - 1);
    buffer.replace(0, copied, item_text.substr(0, copied));
    buffer[copied] = '\0';
    return buffer;
}

bool MenuTextMatches(std::string_view item_text, std::string_view wanted) {
    return ToLower1252(MenuTextBuffer(item_text)).find(ToLower1252(wanted)) != std::string::npos;
}

}  // namespace lumivex
