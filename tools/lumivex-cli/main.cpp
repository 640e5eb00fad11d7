// lumivex-cli: the command-line door to the fades and to the client operations, for
// people and for scripts. Exit statuses: exit_status.h.
#include <cstdio>
#include <string>
#include <vector>

#include "cli_options.h"
#include "commands.h"
#include "commands/client_commands.h"
#include "exit_status.h"
#include "terminal_text.h"
#include "lumivex_version.h"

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
    switch (options.command) {
        case Command::kFade: return RunFade(options);
        case Command::kAnnounce: return RunAnnounce(options);
        case Command::kSend: return RunSend(options);
        case Command::kText: return RunText(options);
        case Command::kClient:
            return RunClientCommand(options.client, options.encoding.value_or(DefaultEncoding()));
        case Command::kHelp: break;
    }
    return kBadUsage;
}
