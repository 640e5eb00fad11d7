#include "util/media_command.h"

namespace lumivex {

std::optional<std::string> MediaCommand(std::string_view verb, std::string_view path) {
    if (path.find('"') != std::string_view::npos)
        return std::nullopt;
    std::string command(verb);
    command += " \"";
    command += path;
    command += '"';
    return command;
}

}  // namespace lumivex
