#pragma once
#include "common/command_tree.h"
#include "mail/mail_requests.h"

namespace lumivex::cli {

// The commands of the mail group.
void AddMailCommands(CLI::App& mail, ParseState& state, const RequestSink<MailRequest>& chosen);

}  // namespace lumivex::cli
