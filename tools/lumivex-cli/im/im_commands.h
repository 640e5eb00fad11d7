#pragma once
#include "common/command_context.h"
#include "im/im_requests.h"

namespace lumivex::cli {

// Runs an im command against the client; the exit status.
int RunCommand(const ImRequest& request, CommandContext& context);

}  // namespace lumivex::cli
