// lumivex-cli: the command-line door to the fades and to the client operations, for
// people and for scripts. Exit statuses: common/exit_status.h.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "common/exit_status.h"
#include "fades/fade_commands.h"
#include "lumivex_version.h"
#include "run_client_command.h"

using namespace lumivex::cli;

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParseResult parsed = ParseArguments(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "lumivex-cli: %s\n", parsed.error.c_str());
        if (!parsed.usage.empty()) std::fputs(("\n" + parsed.usage).c_str(), stderr);
        return kBadUsage;
    }
    const Options& options = *parsed.options;
    if (options.version) {
        std::printf("lumivex-cli %s\n", LUMIVEX_VERSION_TEXT);
        return kDone;
    }
    if (options.help) {
        std::fputs(parsed.help.c_str(), stdout);
        return kDone;
    }
    if (options.fade) return RunFadeCommand(*options.fade);
    if (options.client) return RunClientCommand(*options.client);
    return kBadUsage;
}
