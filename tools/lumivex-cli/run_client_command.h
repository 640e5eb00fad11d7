#pragma once
#include "client_request.h"

namespace lumivex::cli {

// Runs a client command against the running chat client and prints its result; the
// exit status (common/exit_status.h), with a message on stderr when it is not 0. On
// Windows the command's folder drives the client through the client-automation library;
// elsewhere there is no client to drive.
int RunClientCommand(const ClientCommand& command);

}  // namespace lumivex::cli
