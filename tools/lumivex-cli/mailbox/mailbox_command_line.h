#pragma once
#include "common/command_tree.h"
#include "mailbox/mailbox_requests.h"

namespace lumivex::cli {

// The commands of the mailbox group.
void AddMailboxCommands(CLI::App& mailbox, ParseState& state,
                        const RequestSink<MailboxRequest>& chosen);

}  // namespace lumivex::cli
