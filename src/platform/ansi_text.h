#pragma once
#include <string>
#include <string_view>

namespace lumivex {

// Conversions between the system's 8-bit text (the ANSI code page) and UTF-16.
std::string WideToAnsi(std::wstring_view text);
std::wstring AnsiToWide(std::string_view text);

}  // namespace lumivex
