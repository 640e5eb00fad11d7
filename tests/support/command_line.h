#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumivex::test_support {

// A Windows command line that the program's argument parsing splits back into exactly
// these arguments (quotes and backslashes escaped by the usual rules).
std::string BuildCommandLine(std::string_view program, const std::vector<std::string>& arguments);

}  // namespace lumivex::test_support
