// The client commands where no chat client can run: every one says so.
#include <cstdio>

#include "commands/client_commands.h"
#include "exit_status.h"

namespace lumivex::cli {

int RunClientCommand(const ClientRequest& request, Encoding) {
    std::fprintf(stderr,
                 "lumivex-cli: %s: no chat client here; the client commands work on the "
                 "Windows desktop where the client runs (lumivex-cli.exe)\n",
                 request.command.c_str());
    return kNotThere;
}

}  // namespace lumivex::cli
