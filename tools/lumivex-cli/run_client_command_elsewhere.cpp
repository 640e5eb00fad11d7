// The client commands where no chat client can run: every one says so.
#include <cstdio>

#include "common/exit_status.h"
#include "run_client_command.h"

namespace lumivex::cli {

int RunClientCommand(const ClientCommand& command) {
    std::fprintf(stderr,
                 "lumivex-cli: %s: no chat client here; the client commands work on the "
                 "Windows desktop where the client runs (lumivex-cli.exe)\n",
                 command.call.words.c_str());
    return kNotThere;
}

}  // namespace lumivex::cli
