#pragma once
#include <string_view>

#include "util/wait_limit.h"

namespace lumivex {

// How often the wait looks at the input box again while it rests in the message queue.
inline constexpr double kInputBoxCheckSeconds = 0.02;

// Sends `line` into the open chat room without losing what the user has typed there and
// not yet sent: the pending input is taken out of the room's input box, the line is typed
// in and Enter pressed, and once the client has taken the line (the box reads empty) the
// pending input is put back. The wait rests in the message queue, so this program's
// windows stay alive, and gives up after `limit`; the pending input is put back then too,
// over the line the client kept.
//
// value: whether the line reached a chat room's input box (false: no room is open, or
// the client did not answer). timed_out(): the client still held the line at the limit.
Waited<bool> SendChatLineKeepInput(std::string_view line, WaitLimit limit = {});

// SendChatLineKeepInput("<b>" + line + "</b>"): the empty line sends "<b></b>".
Waited<bool> SendBoldChatLine(std::string_view line, WaitLimit limit = {});

}  // namespace lumivex
