#pragma once
#include "common/command_tree.h"
#include "tree/tree_requests.h"

namespace lumivex::cli {

// The commands of the client group.
void AddTreeCommands(CLI::App& client, ParseState& state,
                       const RequestSink<TreeRequest>& chosen);

}  // namespace lumivex::cli
