#pragma once
#include <string_view>

namespace lumivex {

// Sends the announcement markup of the line (header, black-to-cyan fade) into the chat
// room. With no room open the line goes nowhere.
void SendAnnouncement(std::string_view line);

}  // namespace lumivex
