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

// The byte-order mark as UTF-8: what Notepad writes first, saying UTF-8 follows.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A code point that UTF-8 may carry: not a surrogate, not beyond U+10FFFF.
constexpr bool IsUnicodeScalarValue(char32_t code_point) {
    return code_point <= 0x10FFFF && !(code_point >= 0xD800 && code_point <= 0xDFFF);
}

namespace utf8_detail {

inline bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// What a lead byte promises: the sequence's length and the range its second byte must
// fall in. The narrower ranges after E0, ED, F0 and F4 are what rule out overlong forms,
// surrogates and values beyond U+10FFFF before any value is computed.
struct LeadRule {
    std::uint8_t length;  // 0: the byte can begin no character
    unsigned char second_low;
    unsigned char second_high;
};

inline LeadRule RuleFor(unsigned char lead) {
    if (lead < 0xC2) return {0, 0, 0};  // continuation bytes, and C0 C1 (always overlong)
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};  // F5..FF would encode beyond U+10FFFF
}

inline constexpr unsigned char kLeadValueMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};

}  // namespace utf8_detail

// The number of bytes below 0x80 at the start of `text`: how much of it reads the same
// in UTF-8 and Windows-1252, and is a character a byte.
std::size_t AsciiPrefixLength(std::string_view text);

// How messages name a code point: "U+" and at least four upper-case hex digits.
std::string CodePointName(char32_t code_point);

// Reads the character that starts at byte `offset` (< text.size()). Only the shortest
// form of each scalar value is valid: an overlong form, a surrogate, a value beyond
// U+10FFFF, a stray continuation byte or a sequence cut short is not. An ill-formed
// sequence is read as U+FFFD with `valid` false, and `length` covers the bytes that
// could have begun a character (Unicode's "maximal subpart", as browsers and ICU count
// them), so reading on from there finds every later character.
inline Utf8Char DecodeUtf8(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return {lead, 1, true};
    using namespace utf8_detail;
    const LeadRule rule = RuleFor(lead);
    const Utf8Char invalid_one = {kReplacementCharacter, 1, false};
    if (rule.length == 0) return invalid_one;
    const std::size_t available = text.size() - offset;
    if (available < 2) return invalid_one;
    const auto second = static_cast<unsigned char>(text[offset + 1]);
    if (second < rule.second_low || second > rule.second_high) return invalid_one;
    char32_t code_point = ((lead & kLeadValueMask[rule.length]) << 6) | (second & 0x3F);
    for (std::uint8_t k = 2; k < rule.length; ++k) {
        if (k >= available) return {kReplacementCharacter, k, false};
        const auto next = static_cast<unsigned char>(text[offset + k]);
        if (!IsContinuation(next)) return {kReplacementCharacter, k, false};
        code_point = (code_point << 6) | (next & 0x3F);
    }
    return {code_point, rule.length, true};
}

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
