#include "common/standard_error_note.h"

#include <cstdio>

#include "common/terminal_text.h"

namespace lumivex::cli {

void Note(const char* words, const std::string& message) {
    std::string line = "lumivex-cli: ";
    line += words;
    line += ": ";
    AppendForTerminal(message, DefaultEncoding(), line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace lumivex::cli
