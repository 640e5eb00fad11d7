#include "app/one_line_text.h"

#include <cstdio>

namespace lumivex {
namespace {

std::string ControlCharacterName(unsigned char c) {
    char point[16];
    std::snprintf(point, sizeof point, "U+%04X", c);
    if (c == '\n' || c == '\r') return std::string("a line break (") + point + ")";
    if (c == '\t') return std::string("a tab (") + point + ")";
    return std::string("the control character ") + point;
}

}  // namespace

std::optional<std::string> WhyNotOneChatLine(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != 0x7F) continue;
        return "The text holds " + ControlCharacterName(c) + " at character " +
               std::to_string(i + 1) + ". A chat line is one line: nothing was sent.";
    }
    return std::nullopt;
}

}  // namespace lumivex
