#pragma once
#include "common/command_context.h"
#include "room/room_requests.h"

namespace lumivex::cli {

// Runs a room, members or ignore command against the client; the exit status.
int RunCommand(const RoomRequest& request, CommandContext& context);

}  // namespace lumivex::cli
