#pragma once
#include <string_view>
#include <vector>

#include "chatlink/chat_room.h"
#include "client/shared/seconds_wait.h"
#include "util/wait_limit.h"

namespace lumivex {

// How far a text of several lines got into the room.
struct ChatLinesResult {
    // kSent when every line to send was said, kNoRoom when no room is open (or it closed
    // on the way), else the outcome of the first line not known to be said.
    ChatLineOutcome outcome = ChatLineOutcome::kSent;
    std::vector<int> said;  // the numbers of the text's lines said, in order, from 1
    int stopped_at = 0;     // the number of the first line not known to be said; 0: none
};

// Sends a text of several lines into the open chat room, one chat line per line of the
// text (PlanChatLines: lines of 3 characters or fewer skipped, longer than 92 cut), each
// followed by a one-second wait, and one more wait of 0 seconds after every fourth line.
// The windows stay responsive during the waits. Each line goes as TrySendChatLine sends
// it, within `limit`. Stops at the first line that is not known to be said (the room has
// closed, the client stopped answering, or it took the line and did not answer) rather
// than waiting on for nothing, and says which lines were said before it, so that a retry
// need not repeat them. `wait` stands in for WaitSeconds (tests pass a clock of their own).
ChatLinesResult SendChatLines(std::string_view text, const SecondsWait& wait = WaitSeconds,
                              WaitLimit limit = {});

}  // namespace lumivex
