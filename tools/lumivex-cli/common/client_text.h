#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "common/encoding.h"

namespace lumivex::cli {

// The text of a command-line argument in the client's code page; nullopt and a one-line
// message when Windows-1252 cannot hold it.
std::optional<std::string> ClientText(std::string_view argument, Encoding encoding,
                                      std::string& error);

// The whole content of a file ("-": standard input) in the client's code page, its line
// ends made the client's (CR LF) and a last line end dropped; nullopt and a message when
// it cannot be read or converted.
std::optional<std::string> ClientTextOfFile(const std::string& path, Encoding encoding,
                                            std::string& error);

// Line ends as the client's text boxes hold them: LF, CR LF and CR all become CR LF.
std::string WithClientLineEnds(std::string_view text);

// Line ends as a terminal shows them: CR LF and CR become LF; a last line end is dropped.
std::string WithTerminalLineEnds(std::string_view text);

}  // namespace lumivex::cli
