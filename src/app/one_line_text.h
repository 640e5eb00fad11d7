#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lumivex {

// Why the main window's text cannot go into the chat room as one line: the first control
// character it holds (a line break or a tab pasted into the text box, or any other byte
// below 0x20, or 0x7F), named with its code point and its position in characters, from
// 1. nullopt when it can. The room's input box would cut the line there, or take the
// character as a key.
std::optional<std::string> WhyNotOneChatLine(std::string_view text);

}  // namespace lumivex
