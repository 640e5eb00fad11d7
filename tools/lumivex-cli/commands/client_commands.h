#pragma once
#include "cli_options.h"

namespace lumivex::cli {

// Runs a client command against the running chat client and prints its result; the
// exit status (exit_status.h), with a message on stderr when it is not 0. On Windows the
// commands drive the client through the client-automation library; elsewhere there is
// no client to drive.
int RunClientCommand(const ClientRequest& request, Encoding encoding);

}  // namespace lumivex::cli
