#pragma once
#include "account/account_requests.h"
#include "common/command_context.h"

namespace lumivex::cli {

// Runs a profile, prefs, account or transfer command against the client; the exit
// status.
int RunCommand(const AccountRequest& request, CommandContext& context);

}  // namespace lumivex::cli
