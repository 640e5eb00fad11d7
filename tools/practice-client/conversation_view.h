#pragma once
#include <windows.h>

#include <string>

namespace lumivex::practice {

// Adds one line to a chat room's conversation, "screen name:" TAB line, on a line of its
// own, the line's markup rendered (colours, bold, italic, underline, strike-through).
void AppendChatLine(HWND conversation, const std::string& sender, const std::string& markup);

}  // namespace lumivex::practice
