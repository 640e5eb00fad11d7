#pragma once
#include <string_view>

#include "client/shared/seconds_wait.h"

namespace lumivex {

// Sends a text of several lines into the open chat room, one chat line per line of the
// text (PlanChatLines: lines of 3 characters or fewer skipped, longer than 92 cut), each
// followed by a one-second wait, and one more wait of 0 seconds after every fourth line.
// The windows stay responsive during the waits. Stops at the first line that does not
// reach the room (it has closed, or the client stopped answering) rather than waiting on
// for nothing. True when every line to send reached the room; false when no room is open
// or a line was lost. `wait` stands in for WaitSeconds (tests pass a clock of their own).
bool SendChatLines(std::string_view text, const SecondsWait& wait = WaitSeconds);

}  // namespace lumivex
