#pragma once
#include <string_view>

#include "util/wait_limit.h"

namespace lumivex {

// The client's instant-message switches: an instant message "=)" to a special recipient
// through SendInstantMessage, for everyone ("$IM_ON", "$IM_OFF") or for one screen name
// ("$IM_ON, " + name, "$IM_OFF, " + name). They wait and report as SendInstantMessage.
Completion InstantMessagesOn(WaitLimit limit = {});
Completion InstantMessagesOff(WaitLimit limit = {});
Completion InstantMessagesOnFor(std::string_view name, WaitLimit limit = {});
Completion InstantMessagesOffFor(std::string_view name, WaitLimit limit = {});

}  // namespace lumivex
