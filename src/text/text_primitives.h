#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace lumivex {

// The small text operations the decorations and readers are built on. Text is
// Windows-1252, one byte a character; positions count from 1. A line break is a CR,
// usually followed by an LF that the line operations throw away.

// Replaces every occurrence of `find`, found in any letter case (Windows-1252 mapping),
// by `replacement` exactly as passed. The scan goes on just behind each inserted
// replacement, so replacements are never searched again ("a" -> "aa" ends). An empty
// `find` changes nothing. Changes `text` in place and returns the result.
std::string ReplaceText(std::string& text, std::string_view find, std::string_view replacement);
std::string ReplacedText(std::string_view text, std::string_view find,
                         std::string_view replacement);

// Exchanges `first` and `second` (exact case) in one left-to-right pass: a character put
// in by an exchange is not looked at again. Where both match at the same place, `first`
// is exchanged; an empty text of the pair is never looked for. Changes `text` in place
// and returns the result.
std::string SwapText(std::string& text, std::string_view first, std::string_view second);
std::string SwappedText(std::string_view text, std::string_view first, std::string_view second);

// 0 for empty text, otherwise the number of CRs plus 1 (a final CR counts an empty line).
std::int32_t CountLines(std::string_view text);

// Line n (from 1) split at CRs, with every CR and LF removed; empty text below 1 or past
// the last line. A text without CR is one line and comes back whole, LFs included.
std::string LineOfText(std::string_view text, std::int32_t n);

std::string ReverseText(std::string_view text);

// Every character written twice in its place: "abc" gives "aabbcc".
std::string DoubleLetters(std::string_view text);

// The character at position n (from 1), or empty text when n is below 1 or past the end.
std::string CharAt(std::string_view text, std::int64_t n);

// The text with every space removed.
std::string RemoveSpaces(std::string_view text);

}  // namespace lumivex
