#pragma once
#include "common/command_tree.h"
#include "room/room_requests.h"

namespace lumivex::cli {

// The commands of the room, members and ignore groups.
void AddRoomCommands(CLI::App& room, ParseState& state, const RequestSink<RoomRequest>& chosen);
void AddMembersCommands(CLI::App& members, ParseState& state,
                        const RequestSink<RoomRequest>& chosen);
void AddIgnoreCommands(CLI::App& ignore, ParseState& state,
                       const RequestSink<RoomRequest>& chosen);

}  // namespace lumivex::cli
