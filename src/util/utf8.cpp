#include "util/utf8.h"

namespace lumivex {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// What a lead byte promises: the sequence's length and the range its second byte must
// fall in. The narrower ranges after E0, ED, F0 and F4 are what rule out overlong forms,
// surrogates and values beyond U+10FFFF before any value is computed.
struct LeadRule {
    std::uint8_t length;  // 0: the byte can begin no character
    unsigned char second_low;
    unsigned char second_high;
};

LeadRule RuleFor(unsigned char lead) {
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

constexpr unsigned char kLeadValueMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return {lead, 1, true};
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

std::size_t FindInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char c = DecodeUtf8(text, i);
        if (!c.valid) return i;
        i += c.length;
    }
    return std::string_view::npos;
}

bool AppendUtf8(char32_t code_point, std::string& out) {
    if (!IsUnicodeScalarValue(code_point)) return false;
    auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (code_point < 0x80) {
        put(code_point);
    } else if (code_point < 0x800) {
        put(0xC0 | (code_point >> 6));
        put(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        put(0xE0 | (code_point >> 12));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    } else {
        put(0xF0 | (code_point >> 18));
        put(0x80 | ((code_point >> 12) & 0x3F));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    }
    return true;
}

std::string EncodeUtf8(char32_t code_point) {
    std::string out;
    AppendUtf8(code_point, out);
    return out;
}

}  // namespace lumivex
