#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "cli_options.h"

namespace lumivex::cli {

// The encoding of the terminal when none is asked for: UTF-8 when the locale says so
// (or says nothing), Windows-1252 bytes for the C locale and on Windows.
Encoding DefaultEncoding();

// Terminal text to the system's Windows-1252 text. On failure returns nullopt and a
// one-line message naming the character that Windows-1252 cannot hold.
std::optional<std::string> FromTerminal(std::string_view text, Encoding encoding,
                                        std::string& error);

// Appends Windows-1252 text in the terminal's encoding.
void AppendForTerminal(std::string_view text, Encoding encoding, std::string& out);

}  // namespace lumivex::cli
