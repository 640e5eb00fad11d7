#include "client/menus/menu_text_match.h"

#include "util/windows1252.h"

namespace lumivex {

std::string BlankMenuTextBuffer() {
    return std::string(kMenuTextBufferSize, ' ');
}

bool MenuTextBufferContains(std::string_view buffer, std::string_view wanted) {
    return ToLower1252(buffer).find(ToLower1252(wanted)) != std::string::npos;
}

}  // namespace lumivex
