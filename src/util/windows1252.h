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

// Why a text was refused by Utf8ToWindows1252.
enum class Utf8Refusal {
    kNotUtf8,           // bytes that are not UTF-8: a stray or missing continuation byte,
                        // an overlong form (C0 80 for a zero byte, C0 BC for '<'), a
                        // surrogate (ED A0 80) or a code point above U+10FFFF
    kNotInWindows1252,  // a character Windows-1252 cannot hold
};

// Converts UTF-8 to Windows-1252. Only the shortest form of each character is read, so
// no byte can be smuggled in under another form. A refused text gives std::nullopt, the
// 0-based byte offset of the sequence in *bad_offset and the reason in *why.
std::optional<std::string> Utf8ToWindows1252(std::string_view text,
                                             std::size_t* bad_offset = nullptr,
                                             Utf8Refusal* why = nullptr);

// The one-line message for a refusal of `text` at `offset`: "the input is not valid UTF-8
// at byte N (counting from 1)", or "the character "X" (U+XXXX) at character N cannot be
// written in Windows-1252, the chat client's code page" (X in UTF-8, as given; N counts
// user-perceived characters; an invisible or combining X by its code point alone).
std::string DescribeUtf8Refusal(std::string_view text, std::size_t offset, Utf8Refusal why);

}  // namespace lumivex
