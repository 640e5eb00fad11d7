#pragma once
// What the writers share: walking a styled line run by run, and writing through a
// plain pointer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The four font styles in the order tags open them (closing goes the other way).
inline constexpr CharacterStyle kStyleOrder[4] = {kBold, kItalic, kUnderline, kStrike};

// Writes into `out` through a plain pointer: room is made ahead in large steps, so each
// run's bytes go out without a capacity check per piece. The string is cut to what was
// written when the cursor ends. `expected` bytes (up to 64 KiB, so that a long line whose
// runs merge is not given far too much) are made room for at once: a short line then
// grows its string only once.
class OutputCursor {
public:
    explicit OutputCursor(std::string& out, std::size_t expected = 0)
        : out_(out), used_(out.size()) {
        out_.resize(used_ + std::min<std::size_t>(expected, 1 << 16));
    }
    ~OutputCursor() { out_.resize(used_); }
    OutputCursor(const OutputCursor&) = delete;
    OutputCursor& operator=(const OutputCursor&) = delete;

    // Where to write up to n more bytes.
    char* Room(std::size_t n) {
        if (out_.size() - used_ < n) out_.resize(std::max(used_ + n, 2 * out_.size() + 64));
        return out_.data() + used_;
    }
    // Everything up to `end` (in the room given last) is written.
    void WrittenTo(const char* end) { used_ = static_cast<std::size_t>(end - out_.data()); }

private:
    std::string& out_;
    std::size_t used_;
};

// Copies text[begin, end) to `at`; returns the end. Most runs are a character or a few,
// which a plain loop copies faster than a call.
inline char* PutText(char* at, const std::string& text, std::size_t begin, std::size_t end) {
    if (end - begin > 16) {
        std::memcpy(at, text.data() + begin, end - begin);
        return at + (end - begin);
    }
    for (std::size_t i = begin; i < end; ++i) *at++ = text[i];
    return at;
}

// Copies text[begin, end) to `at` with control characters shown as "?"; returns the end.
inline char* PutHarmless(char* at, const std::string& text, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        *at++ = byte < 0x20 || byte == 0x7F ? '?' : text[i];
    }
    return at;
}

}  // namespace lumivex
