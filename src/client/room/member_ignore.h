#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chatlink/chat_room.h"
#include "client/shared/act_outcome.h"
#include "client/shared/seconds_wait.h"
#include "util/wait_limit.h"

namespace lumivex {

// Ignoring members of the open chat room: an entry of the people list is selected and
// double-clicked, the client opens its member window, and the window's check box (the
// ignore mark) gets one click; whether that sets or clears the mark is the client's
// business. Only a member window that opens after this double click is worked, and only
// when it shows the member's name (or none): a window the user had open, or one that
// opened late for an earlier operation, is never clicked or closed. The box is clicked
// exactly once; the mark turning is the act. A client that answers the click but shows
// the old mark is watched until the limit, never clicked again. The limit bounds all of
// an operation's waits together (the one-second pause before an announcement counts).

// What an ignore operation did.
struct IgnoreResult {
    // kDone: every member worked had their mark turned. kNotThere: no entry to work
    // (no room, an index outside the list, no match). kNoAnswer: a member window did not
    // come, or the client did not answer before the click: that member's box was not
    // clicked. kNotDone: the click never reached the box. kUnknown: the client took the
    // click and had not shown the mark turned by the limit: it may still turn.
    ActOutcome outcome = ActOutcome::kNotThere;
    std::vector<std::string> toggled;  // the members whose marks turned, in order
    std::string stopped_at;            // the member worked last when not kDone
    // IgnoreMemberMatching and UnignoreMemberMatching: how the line went, once the mark
    // turned; nullopt when nothing was announced.
    std::optional<ChatLineOutcome> announced;
};

// Works entry `index` (from 0). An index outside the list does nothing (kNotThere).
IgnoreResult ToggleMemberIgnore(std::int32_t index, WaitLimit limit = {});

// Works the first member whose name equals `name` (ignoring case) and is not the
// signed-on name. No match: nothing happens.
IgnoreResult ToggleIgnoreByName(std::string_view name, WaitLimit limit = {});

// Work the first member whose name contains `part` (ignoring case) and is not the
// signed-on name, then tell the room in a line with bold initials, the name lower-cased:
// "<~' [ " + name + " ] xed fa shizzo my nizzo  " / "... ] unxed cuz i am feelin' frisky ".
// Announced only once the mark turned. Between the click and the line, WaitSeconds(1),
// or `wait` standing in for it.
IgnoreResult IgnoreMemberMatching(std::string_view part, WaitLimit limit = {});
IgnoreResult IgnoreMemberMatching(std::string_view part, const SecondsWait& wait,
                                  WaitLimit limit = {});
IgnoreResult UnignoreMemberMatching(std::string_view part, WaitLimit limit = {});
IgnoreResult UnignoreMemberMatching(std::string_view part, const SecondsWait& wait,
                                    WaitLimit limit = {});

// Works every member whose name contains `part` (ignoring case), the signed-on member
// included, one after the other; stops at the first that is not done. Nothing is
// announced.
IgnoreResult ToggleIgnoreAllMatching(std::string_view part, WaitLimit limit = {});

// Sends the text to the chat room with the first character of every word in bold
// (BoldInitialsLine) and returns the line sent.
std::string SendBoldInitialsLine(std::string_view text);

}  // namespace lumivex
