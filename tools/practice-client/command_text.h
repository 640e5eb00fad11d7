#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumivex::practice {

// A control command: its name, then its arguments, each field any 8-bit text.
using CommandFields = std::vector<std::string>;

// Over the control channel the fields are separated by zero bytes; in scenario files
// and --do options by TAB. Splitting keeps empty fields ("a\t\tb" has three).
CommandFields SplitCommand(std::string_view text, char separator);

// The commands of a scenario file: one a line (CR LF or LF), blank lines and lines
// starting with '#' skipped.
std::vector<CommandFields> SplitScenario(std::string_view text);

}  // namespace lumivex::practice
