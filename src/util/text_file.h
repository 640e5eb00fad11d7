#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lumivex {

// Whole-file reads and writes of 8-bit text, byte for byte (no line-end translation).
// The path is in the system's code page. Each call opens, does its work and closes, so
// no file stays open while other handlers run.

// The file's bytes; std::nullopt when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Creates the file or empties it, then writes the bytes; false when any of it failed.
bool WriteWholeFile(const std::string& path, std::string_view contents);

}  // namespace lumivex
