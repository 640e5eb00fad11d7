#pragma once
#include <string>
#include <vector>

#include "common/command_tree.h"
#include "fades/fade_options.h"

namespace lumivex::cli {

// The fade commands: fade, announce, send and text. Each one's options are built only
// when the arguments name it (or name no command).
void AddFadeCommands(CLI::App& app, ParseState& state,
                     const RequestSink<FadeCommandOptions>& chosen);

// "--show" with no "=" is read as "--show=auto", so that in "--show hello" the word stays
// the text; after "--" every argument is text.
void ShowAlone(std::vector<std::string>& arguments);

}  // namespace lumivex::cli
