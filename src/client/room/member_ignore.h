#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "client/shared/seconds_wait.h"
#include "util/wait_limit.h"

namespace lumivex {

// Ignoring members of the open chat room: an entry of the people list is selected and
// double-clicked, the client opens its member window, and the window's check box (the
// ignore mark) gets one click; whether that sets or clears the mark is the client's
// business. The box is clicked once: a box that read clear is watched until it reads as
// set, and clicked again only when the client has not taken the click within a second.
// The limit bounds all of an operation's waits together: for each member window, for
// each check box to take its click and, in ToggleIgnoreAllMatching, for each window to
// close (the one-second pause before an announcement is not counted).
// kTimedOut: a wait ran out, or the window it waited on stopped answering; the operation
// stopped there (a member window it opened is asked to close).

// Works entry `index` (from 0). An index outside the list does nothing.
Completion ToggleMemberIgnore(std::int32_t index, WaitLimit limit = {});

// Works the first member whose name equals `name` (ignoring case) and is not the
// signed-on name. No match: nothing happens.
Completion ToggleIgnoreByName(std::string_view name, WaitLimit limit = {});

// Work the first member whose name contains `part` (ignoring case) and is not the
// signed-on name, then tell the room in a line with bold initials, the name lower-cased:
// "<~' [ " + name + " ] xed fa shizzo my nizzo  " / "... ] unxed cuz i am feelin' frisky ".
// No match, or a timeout: nothing is announced. Between the click and the line,
// WaitSeconds(1), or `wait` standing in for it.
Completion IgnoreMemberMatching(std::string_view part, WaitLimit limit = {});
Completion IgnoreMemberMatching(std::string_view part, const SecondsWait& wait,
                                WaitLimit limit = {});
Completion UnignoreMemberMatching(std::string_view part, WaitLimit limit = {});
Completion UnignoreMemberMatching(std::string_view part, const SecondsWait& wait,
                                  WaitLimit limit = {});

// Works every member whose name contains `part` (ignoring case), the signed-on member
// included, one after the other; nothing is announced.
Completion ToggleIgnoreAllMatching(std::string_view part, WaitLimit limit = {});

// Sends the text to the chat room with the first character of every word in bold
// (BoldInitialsLine) and returns the line sent.
std::string SendBoldInitialsLine(std::string_view text);

}  // namespace lumivex
