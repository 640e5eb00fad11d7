#pragma once
#include <string>

namespace lumivex::cli {

// A line on standard error beside a command's result, worded as the failures are:
// "lumivex-cli: WORDS: MESSAGE". For what the result alone does not say, such as which of
// the user's windows a command used.
void Note(const char* words, const std::string& message);

}  // namespace lumivex::cli
