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

// How an answer to an instant message ended.
enum class ReplyEnd {
    kSent,       // the client answered the click, or later showed our answer in the conversation
    kNotSent,    // the text or the click did not reach the window
    kMaybeSent,  // the client took the click and has not shown the answer: it may still go
    kNoWindow,   // no instant-message window is open
    kBoxInUse,   // the answer box held text (the user's): nothing was typed or pressed
};

struct InstantMessageReply {
    ReplyEnd end = ReplyEnd::kNoWindow;
    // The window answered in, one the user has open: its caption, so that the caller can
    // say which conversation it answered (empty with kNoWindow).
    std::string window;
};

// Answers in the instant-message window (LocateInstantMessageWindow): puts `text` into
// its answer box, lets this program's windows handle their pending messages, then presses
// the send icon once (sent click, SettledClick). The window is the user's, so an answer
// box already holding text is left as it is and nothing is pressed. After a late answer
// the conversation tells: our answer added behind what it showed before the press, sent;
// anything else cannot tell (the client may still send it), kMaybeSent.
InstantMessageReply ReplyToInstantMessage(std::string_view text, WaitLimit limit = {});

}  // namespace lumivex
