#include "command_line.h"

namespace lumivex::test_support {
namespace {

void AppendQuoted(std::string_view argument, std::string& out) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos) {
        out += argument;
        return;
    }
    out += '"';
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count double in front of a quote, which itself gets one more.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');  // in front of the closing quote
    out += '"';
}

}  // namespace

std::string BuildCommandLine(std::string_view program, const std::vector<std::string>& arguments) {
    std::string line;
    AppendQuoted(program, line);
    for (const std::string& argument : arguments) {
        line += ' ';
        AppendQuoted(argument, line);
    }
    return line;
}

}  // namespace lumivex::test_support
