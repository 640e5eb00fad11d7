#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumivex {

// One character read from UTF-8 text.
struct Utf8Char {
    char32_t code_point;  // U+FFFD where the bytes are not UTF-8
    std::uint8_t length;  // bytes it takes, at least 1
    bool valid;
};

constexpr char32_t kReplacementCharacter = 0xFFFD;

// A code point that UTF-8 may carry: not a surrogate, not beyond U+10FFFF.
constexpr bool IsUnicodeScalarValue(char32_t code_point) {
    return code_point <= 0x10FFFF && !(code_point >= 0xD800 && code_point <= 0xDFFF);
}

// Reads the character that starts at byte `offset` (< text.size()). Only the shortest
// form of each scalar value is valid: an overlong form, a surrogate, a value beyond
// U+10FFFF, a stray continuation byte or a sequence cut short is not. An ill-formed
// sequence is read as U+FFFD with `valid` false, and `length` covers the bytes that
// could have begun a character (Unicode's "maximal subpart", as browsers and ICU count
// them), so reading on from there finds every later character.
Utf8Char DecodeUtf8(std::string_view text, std::size_t offset);

// The byte offset at which the first ill-formed sequence starts, or std::string_view::npos
// when the whole text is UTF-8.
std::size_t FindInvalidUtf8(std::string_view text);

inline bool IsValidUtf8(std::string_view text) {
    return FindInvalidUtf8(text) == std::string_view::npos;
}

// Appends the UTF-8 form of a scalar value. A surrogate or a value beyond U+10FFFF is
// not one: nothing is appended and the result is false.
bool AppendUtf8(char32_t code_point, std::string& out);

// The UTF-8 form of a scalar value; empty for anything else.
std::string EncodeUtf8(char32_t code_point);

}  // namespace lumivex
