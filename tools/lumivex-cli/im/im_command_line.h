#pragma once
#include "common/command_tree.h"
#include "im/im_requests.h"

namespace lumivex::cli {

// The commands of the im group.
void AddImCommands(CLI::App& im, ParseState& state, const RequestSink<ImRequest>& chosen);

}  // namespace lumivex::cli
