#pragma once
#include <string_view>

namespace lumivex::cli {

// Writes bytes to standard output and flushes them; false when not all of them could be
// written. UTF-8 text (`utf8`) on a Windows console goes through the console's own
// Unicode output, so that every character shows whatever the console's code page; a file
// or a pipe, and Windows-1252 text, get the bytes as they are.
bool WriteStandardOutput(std::string_view bytes, bool utf8);

}  // namespace lumivex::cli
