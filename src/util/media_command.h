#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lumivex {

// The media command `verb "path"` (for example: play "C:\a.mid"). The path is quoted
// so that spaces in it stay part of the name; a path holding a double quote could close
// the quotes and add words of its own to the command, so it gives std::nullopt.
std::optional<std::string> MediaCommand(std::string_view verb, std::string_view path);

}  // namespace lumivex
