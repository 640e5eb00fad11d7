#pragma once
#include <cstdint>
#include <optional>

#include "command_text.h"

namespace lumivex::practice {

class Desktop;

// Runs a control command of instant-message sending and the client's message box;
// std::nullopt when the command is not one of them. Results as RunCommand gives them: a
// window handle for the commands that open one, otherwise 1; 0 when malformed.
//
//   im-unreachable NAME     the client answers a message to NAME with its message box
//   im-recaption 0|1        after a send the window stays, re-captioned "Instant Message
//                           To: NAME", instead of closing
//   message-box TEXT        -> the client's "America Online" message box with this text
std::optional<std::intptr_t> RunNavigationCommand(Desktop& desktop, const CommandFields& command);

}  // namespace lumivex::practice
