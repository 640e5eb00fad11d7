#pragma once
#include <string>
#include <string_view>

#include "chatlink/chat_room.h"
#include "util/wait_limit.h"

namespace lumivex {

// How often the wait looks at the input box again while it rests in the message queue.
inline constexpr double kInputBoxCheckSeconds = 0.02;

// Sends `line` into the open chat room without losing what the user has typed there and
// not yet sent: the pending input is read, the line typed over it and Enter pressed
// (TypeChatLine, `after` as it has it), and once the client has taken the line (the box
// reads empty) the pending input is put back, the caret after it. The wait rests in the
// message queue, so this program's windows stay alive, and gives up after `limit`; the
// pending input is put back then too, over the line the client kept. When the box cannot
// be read, nothing is typed into it: the user's text stays as it was and the line is
// kNotTaken.
//
// The pending input is put back only into a box that shows what the client leaves after
// Enter (empty, or our line). A box holding anything else holds what the user typed
// meanwhile: it is left as it is, and the pending input goes to `*unrestored` (when
// given) for the caller to show. So does the pending input of an Enter the client has not
// answered (kUnknown) one send bound after the limit. It is never written over newer
// typing, and never simply dropped.
//
// value: what became of the line (TypeChatLine's outcomes, kNoRoom with no room open).
// timed_out(): the line was sent but the client still held it at the limit.
Waited<ChatLineOutcome> SendChatLineKeepInput(std::string_view line, WaitLimit limit = {},
                                              std::string* unrestored = nullptr,
                                              InputAfterEnter after = InputAfterEnter::kNotKnown);

// SendChatLineKeepInput("<b>" + line + "</b>"): the empty line sends "<b></b>".
Waited<ChatLineOutcome> SendBoldChatLine(std::string_view line, WaitLimit limit = {},
                                         std::string* unrestored = nullptr);

}  // namespace lumivex
