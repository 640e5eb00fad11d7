#pragma once
#include <cstdint>
#include <optional>

#include "command_text.h"

namespace lumivex::practice {

class ServiceWindows;

// Runs a control command of the account's windows (profile, preferences, parental
// controls, file transfer); std::nullopt when the command is not one of them. Results as RunCommand gives them: a window handle for the
// commands that open one, otherwise 1; 0 when the command is malformed or fails.
//
//   profile NAME TEXT                      the member's profile
//   profile-and-box NAME TEXT              the same, but the look-up shows the message
//                                          box first, then the profile window
//   mail-preferences STATES                the six boxes' states, e.g. 101101
//   master-account 0|1                     the parental-controls answer for (not) master
//   parental-answer TEXT                   the parental-controls answer's text
//   file-transfer CAPTION STATUS           -> a file-transfer window (opened last)
//   client-opens WHAT                      what a menu entry or link opens (as the faults
//                                          say): profile-lookup, preferences,
//                                          parental-controls
std::optional<std::intptr_t> RunAccountCommand(ServiceWindows& services,
                                               const CommandFields& command);

}  // namespace lumivex::practice
