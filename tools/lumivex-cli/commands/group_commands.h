#pragma once
#include "commands/command_context.h"

namespace lumivex::cli {

// The bodies of the client commands, one file per group of commands; each runs the
// request's action and returns the exit status.
int RunRoomCommand(CommandContext& context);        // room, members, ignore
int RunNavigationCommand(CommandContext& context);  // keyword, menu
int RunImCommand(CommandContext& context);          // im
int RunMailCommand(CommandContext& context);        // mail
int RunMailboxCommand(CommandContext& context);     // mailbox
int RunAccountCommand(CommandContext& context);     // profile, prefs, account, transfer

}  // namespace lumivex::cli
