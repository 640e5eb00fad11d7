#pragma once
#include <string>
#include <string_view>

#include "chatlink/client_press.h"
#include "util/wait_limit.h"

#include "platform/window_handle.h"

namespace lumivex {

// The client's instant-message windows: the first document window whose caption has
// "Instant Message" starting at character 1, 2 or 3. Its first "RICHCNTL" child is the
// conversation, the next "RICHCNTL" the answer box, its ninth "_AOL_Icon" the send icon.
// Every operation finds the window again; with two open, the first in child order.

// The instant-message window, or nullptr.
WindowHandle LocateInstantMessageWindow();

// The whole text of the conversation; empty text when no window is open.
std::string ReadInstantMessageText();

// The conversation's last message: behind the last TAB, less the character after the
// TAB and the last character. Empty text when too short for that or no window is open.
std::string ReadLastInstantMessage();

// The caption's text behind its first ":" and the character after it (the sender of
// "Instant Message From: Bob"); empty text when there is none or no window is open.
std::string ReadInstantMessageSender();

// Puts `text` into the answer box (replacing what it held), lets this program's windows
// handle their pending messages, then presses the send icon (sent click, SettledClick).
// kDone when the client answered the click, or answered it late with the answer box no
// longer holding `text` (it went); kNotDone when no instant-message window is open, the
// text or the click did not reach it, or after a late answer the box still holds `text`;
// kUnknown when the client took the click and did not answer within `limit`.
PressOutcome ReplyToInstantMessage(std::string_view text, WaitLimit limit = {});

}  // namespace lumivex
