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

// The text box's text (UTF-8) as the chat client's code page, Windows-1252, holds it; or,
// in *why, why it cannot go: the first character the code page has no place for, named
// with its code point, itself, and its position in characters from 1. Sending it anyway
// would put a '?' in the room where the user wrote something else.
std::optional<std::string> InClientCodePage(std::string_view utf8_text, std::string* why);

}  // namespace lumivex
