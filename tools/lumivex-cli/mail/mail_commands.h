#pragma once
#include "common/command_context.h"
#include "mail/mail_requests.h"

namespace lumivex::cli {

// Runs a mail command against the client; the exit status.
int RunCommand(const MailRequest& request, CommandContext& context);

}  // namespace lumivex::cli
