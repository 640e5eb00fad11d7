#pragma once
#include <string_view>

#include "client/shared/act_outcome.h"
#include "util/wait_limit.h"

namespace lumivex {

// The client's instant-message switches: an instant message "=)" to a special recipient
// through SendInstantMessage, for everyone ("$IM_ON", "$IM_OFF") or for one screen name
// ("$IM_ON, " + name, "$IM_OFF, " + name). They wait and report as SendInstantMessage.
ActOutcome InstantMessagesOn(WaitLimit limit = {});
ActOutcome InstantMessagesOff(WaitLimit limit = {});
ActOutcome InstantMessagesOnFor(std::string_view name, WaitLimit limit = {});
ActOutcome InstantMessagesOffFor(std::string_view name, WaitLimit limit = {});

}  // namespace lumivex
