#pragma once
#include "common/command_context.h"
#include "menus/menu_requests.h"

namespace lumivex::cli {

// Runs a keyword or menu command against the client; the exit status.
int RunCommand(const MenuRequest& request, CommandContext& context);

}  // namespace lumivex::cli
