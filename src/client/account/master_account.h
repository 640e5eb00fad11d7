#pragma once
#include "util/wait_limit.h"

namespace lumivex {

// Whether the screen name signed on to the client is the master screen name of its
// account, told to the chat room as well. Opens the parental-controls link, waits for
// the "Parental Controls" window and its first "_AOL_Icon", then presses the icon
// (posted click) about once a second until the first top-level "_AOL_Modal" window shows
// a first "_AOL_Static" with text. That text, its line breaks taken out, equal to "Set
// Parental Controls" means master. The master or not-master line goes to the chat room
// (SendChatLine: with no room open the answer is still given), then the answer window
// and the parental-controls window are asked to close. Every wait shares the limit;
// kTimedOut (value false, no chat line) when the window or an answer did not come in
// time, having asked the parental-controls window to close if it opened; at once when
// the link could not be typed (no client, or it does not answer).
Waited<bool> TestMasterAccount(WaitLimit limit = {});

}  // namespace lumivex
