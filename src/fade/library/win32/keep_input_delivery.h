#pragma once
#include <string>
#include <string_view>

#include "chatlink/chat_room.h"
#include "util/wait_limit.h"

namespace lumivex {

// How often the wait looks at the input box again while it rests in the message queue.
inline constexpr double kInputBoxCheckSeconds = 0.02;

// Sends `line` into the open chat room without losing what the user has typed there and
// not yet sent: the pending input is taken out of the room's input box, the line is typed
// in and Enter pressed (TypeLineAndEnter), and once the client has taken the line (the box
// reads empty) the pending input is put back. The wait rests in the message queue, so
// this program's windows stay alive, and gives up after `limit`; the pending input is
// put back then too, over the line the client kept. When the box cannot be read, nothing
// is typed into it: the user's text stays as it was and the line is kNotTaken.
//
// After an Enter the client has not answered (kUnknown) the pending input waits one more
// send bound for the client to answer before it is put back; when it still cannot be put
// back it goes to `*unrestored` (when given), for the caller to show: it is never simply
// dropped.
//
// value: what became of the line (TypeLineAndEnter's outcomes, kNoRoom with no room
// open). timed_out(): the line was sent but the client still held it at the limit.
Waited<ChatLineOutcome> SendChatLineKeepInput(std::string_view line, WaitLimit limit = {},
                                              std::string* unrestored = nullptr);

// SendChatLineKeepInput("<b>" + line + "</b>"): the empty line sends "<b></b>".
Waited<ChatLineOutcome> SendBoldChatLine(std::string_view line, WaitLimit limit = {},
                                         std::string* unrestored = nullptr);

}  // namespace lumivex
