#pragma once
// What the writers share: walking a styled line run by run, and the bytes every markup
// needs for a colour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fade/markup_bytes.h"
#include "fade/styled_line.h"

namespace lumivex {

// The key of a character without a colour of its own; no colour key takes this value.
inline constexpr std::uint32_t kNoColorKey = 0xFFFFFFFF;

// Calls visit(begin, end, key, style) for every run of adjacent characters whose colour
// key (key_of(rgb), or kNoColorKey) and style (masked by `shown`, the styles the dialect
// can show) are the same: one tag per run wherever the dialect allows it.
template <typename KeyOf, typename Visit>
void ForEachRun(const StyledLine& line, CharacterStyle shown, KeyOf&& key_of, Visit&& visit) {
    const std::size_t n = line.size();
    std::size_t begin = 0;
    std::uint32_t key = 0;
    CharacterStyle style = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const CharacterStyle s = line.styles[i];
        const std::uint32_t k =
            (s & kUncoloured) ? kNoColorKey : static_cast<std::uint32_t>(key_of(line.colors[i]));
        const auto masked = static_cast<CharacterStyle>(s & shown);
        if (i == 0) {
            key = k;
            style = masked;
        } else if (k != key || masked != style) {
            visit(begin, i, key, style);
            begin = i;
            key = k;
            style = masked;
        }
    }
    if (n > 0) visit(begin, n, key, style);
}

// The colour itself as the key, for the dialects that write any colour.
struct ExactColor {
    std::uint32_t operator()(Rgb rgb) const { return rgb; }
};

// The font styles every character of the line has: they can open once for the whole line.
inline CharacterStyle LineWideStyles(const StyledLine& line) {
    if (line.size() == 0) return 0;
    CharacterStyle common = kFontStyles;
    for (const CharacterStyle s : line.styles) common &= s;
    return common;
}

// Six upper-case hex digits, red first.
inline void AppendHex(std::string& out, Rgb rgb) {
    char digits[6];
    PutWebColorDigits(digits, static_cast<std::uint8_t>(RedOf(rgb)),
                      static_cast<std::uint8_t>(GreenOf(rgb)), static_cast<std::uint8_t>(BlueOf(rgb)));
    out.append(digits, 6);
}

// The four font styles in the order tags open them (closing goes the other way).
inline constexpr CharacterStyle kStyleOrder[4] = {kBold, kItalic, kUnderline, kStrike};

// Appends the text of [begin, end) with control characters (C0 and DEL) shown as "?", so
// that the text cannot drive a terminal or switch an IRC style.
inline void AppendHarmless(std::string& out, const std::string& text, std::size_t begin,
                           std::size_t end) {
    const std::size_t at = out.size();
    out.append(text, begin, end - begin);
    for (std::size_t i = at; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        if (byte < 0x20 || byte == 0x7F) out[i] = '?';
    }
}

}  // namespace lumivex
