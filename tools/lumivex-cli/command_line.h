#pragma once
#include <optional>
#include <string>
#include <vector>

#include "client_request.h"
#include "fades/fade_options.h"

namespace lumivex::cli {

// What the arguments ask for: the help, the version, or one command to run.
struct Options {
    bool help = false;                    // print ParseResult::help and stop
    bool version = false;                 // --version alone: print the version
    std::optional<FadeCommandOptions> fade;      // fade, announce, send or text
    std::optional<ClientCommand> client;  // every other command: one of the client's
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // one line, set when options is empty
    std::string usage;  // with an error: the usage to show (empty: only a pointer to --help)
    std::string help;   // when options->help: the help to print
};

// Parses the arguments after the program name. No command at all is an error, with the
// main help as its usage.
ParseResult ParseArguments(const std::vector<std::string>& arguments);

}  // namespace lumivex::cli
