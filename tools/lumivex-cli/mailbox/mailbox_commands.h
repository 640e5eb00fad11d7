#pragma once
#include "common/command_context.h"
#include "mailbox/mailbox_requests.h"

namespace lumivex::cli {

// Runs a mailbox command against the client; the exit status.
int RunCommand(const MailboxRequest& request, CommandContext& context);

}  // namespace lumivex::cli
