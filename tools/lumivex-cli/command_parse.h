#pragma once
// The parse of the command line, given the table of commands it is built from: the whole
// tool's (command_line.h) or a part of it, such as the fade commands alone that the
// WebAssembly module takes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/command_tree.h"

namespace lumivex::cli {

// Adds the commands of the table to the tool's CLI11 tree.
using AddCommands = std::function<void(CLI::App&, ParseState&)>;

struct CommandParse {
    bool chosen = false;  // a command was chosen and its checks passed
    std::string words;    // its words ("mailbox list")
    std::string error;    // one line, set when nothing was chosen and no help asked
    std::string usage;    // with an error: the usage to show (empty: only --help's pointer)
    std::string help;     // the help asked for (--help)
    // The options many commands share, as given.
    bool json = false;
    WaitLimit limit;
    std::optional<Encoding> encoding;
};

// Parses the arguments after the program name against the table of commands.
CommandParse ParseCommands(const std::vector<std::string>& arguments,
                           const AddCommands& add_commands);

}  // namespace lumivex::cli
