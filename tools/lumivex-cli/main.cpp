// lumivex-cli: the command-line door to the fades, for people and for scripts.
#include <cstdio>
#include <string>
#include <vector>

#include "cli_options.h"
#include "commands.h"
#include "help_texts.h"
#include "lumivex_version.h"

using namespace lumivex::cli;

namespace {

const char* HelpFor(Command command) {
    switch (command) {
        case Command::kFade: return kFadeHelp;
        case Command::kAnnounce: return kAnnounceHelp;
        case Command::kSend: return kSendHelp;
        case Command::kText: return kTextHelp;
        case Command::kHelp: break;
    }
    return kMainHelp;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParseResult parsed = ParseArguments(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "lumivex-cli: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.version) {
        std::printf("lumivex-cli %s\n", LUMIVEX_VERSION_TEXT);
        return 0;
    }
    if (options.help || options.command == Command::kHelp) {
        std::fputs(HelpFor(options.command), stdout);
        return 0;
    }
    switch (options.command) {
        case Command::kFade: return RunFade(options);
        case Command::kAnnounce: return RunAnnounce(options);
        case Command::kSend: return RunSend(options);
        case Command::kText: return RunText(options);
        case Command::kHelp: break;
    }
    return 0;
}
