#pragma once
#include <string>

#include "chatlink/chat_room.h"
#include "common/exit_status.h"

namespace lumivex::cli {

// What a command that types a line into the room tells its caller: the exit status and,
// unless the line was said, what is known about it.
struct ChatLineStatus {
    ExitStatus status = kDone;
    std::string message;  // empty when said
};

// `limit_seconds` is the limit the command waited for the client's late answer.
ChatLineStatus StatusOfChatLine(ChatLineOutcome outcome, double limit_seconds);

}  // namespace lumivex::cli
