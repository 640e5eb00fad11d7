#pragma once
// The options that choose how a faded line is written: the chat's colour language
// (--format), the blend between the given colours (--blend, --hue) and a length budget
// (--max-length, --max-bytes).
#include <optional>
#include <string>

#include "fade/writers/dialect.h"
#include "fades/fade_arguments.h"

namespace CLI {
class App;
}

namespace lumivex::cli {

// --format (with the formats listed in the help), --max-length and --max-bytes.
void AddFormatOptions(CLI::App& command, FadeArguments& arguments);
// --blend and --hue.
void AddBlendOptions(CLI::App& command, FadeArguments& arguments);

// Copies them into the options after parsing; returns an error (empty: fine).
std::string FinishFormatOptions(FadeArguments& arguments);

// The lines of the --format help: every format's name and what it writes.
std::string FormatList();

}  // namespace lumivex::cli
