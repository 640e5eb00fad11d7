#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lumivex::practice {

// How one run of the practice client starts. With no arguments it opens the sample
// desktop for a person to try: signed on, a welcome window and one chat room.
struct Options {
    std::string instance = "practice-client";  // caption of the control window
    std::string ready_event;      // named manual-reset event set once the windows are ready
    std::string transcript_path;  // JSON lines, appended; empty: no transcript
    bool empty = false;           // start signed off, with no document windows
    bool version = false;         // --version: only tell the version
    std::string screen_name = "Practice Pal";  // who the sample desktop is signed on as
    std::vector<std::string> scenario_files;   // control commands, one a line
    std::vector<std::string> commands;         // --do: one command, fields split by TAB
};

struct ParsedOptions {
    std::optional<Options> options;  // empty when the arguments are wrong
    std::string error;
};

// The arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace lumivex::practice
