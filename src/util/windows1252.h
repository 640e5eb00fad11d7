#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lumivex {

// Text is 8-bit Windows-1252, one byte a character. These helpers map letter case the
// way Windows does for that code page and convert at the boundary to UTF-8 terminals.

char LowerCase1252(char c);
char UpperCase1252(char c);
std::string ToLower1252(std::string_view text);
std::string ToUpper1252(std::string_view text);

// Appends the UTF-8 form of Windows-1252 text.
void AppendWindows1252AsUtf8(std::string_view text, std::string& out);
std::string Windows1252ToUtf8(std::string_view text);

// Converts UTF-8 to Windows-1252. A character that Windows-1252 cannot hold, or bytes
// that are not UTF-8, give std::nullopt and the 0-based byte offset in *bad_offset.
std::optional<std::string> Utf8ToWindows1252(std::string_view text,
                                             std::size_t* bad_offset = nullptr);

}  // namespace lumivex
