#pragma once
#include "common/command_context.h"
#include "tree/tree_requests.h"

namespace lumivex::cli {

// Runs a client command against the client; the exit status.
int RunCommand(const TreeRequest& request, CommandContext& context);

}  // namespace lumivex::cli
