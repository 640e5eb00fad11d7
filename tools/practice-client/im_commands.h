#pragma once
#include <cstdint>
#include <optional>

#include "command_text.h"

namespace lumivex::practice {

class Desktop;

// Runs a control command of instant messages and the messenger's buddy list;
// std::nullopt when the command is not one of them. Results as RunCommand gives them: a
// window handle for the commands that open one, otherwise 1; 0 when malformed.
//
//   im-unreachable NAME     the client answers a message to NAME with its message box
//   im-recaption 0|1        after a send the window stays, re-captioned "Instant Message
//                           To: NAME", instead of closing
//   instant-message CAPTION [SENDER MESSAGE]  -> the first instant-message window so
//                           captioned (opened last when there is none), the message
//                           added to its conversation
//   buddy-list CAPTION      -> the messenger's buddy-list window
//   close-buddy-list
std::optional<std::intptr_t> RunImCommand(Desktop& desktop, const CommandFields& command);

}  // namespace lumivex::practice
