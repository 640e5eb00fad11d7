#pragma once
// What the writers share: walking a styled line run by run, and writing through a
// plain pointer.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fade/markup_bytes.h"
#include "fade/styled_line.h"

namespace lumivex {

// The key of a character without a colour of its own; no colour key takes this value.
inline constexpr std::uint32_t kNoColorKey = 0xFFFFFFFF;

// The first character from `i` on (0 < i <= n) whose colour or style differs from
// character i - 1's, or n. Eight characters a round where they stay the same: their
// colours as four 64-bit words and their styles as one, compared at once.
inline std::size_t SameLookFrom(const Rgb* colors, const CharacterStyle* styles, std::size_t i,
                                std::size_t n) {
    const Rgb color = colors[i - 1];
    const CharacterStyle style = styles[i - 1];
    if (i == n || colors[i] != color || styles[i] != style) return i;  // most often, unmerged
    const std::uint64_t two_colors = (std::uint64_t{color} << 32) | color;
    const std::uint64_t eight_styles = std::uint64_t{style} * 0x0101010101010101ULL;
    while (i + 8 <= n) {
        std::uint64_t c[4], s;
        std::memcpy(c, colors + i, sizeof c);
        std::memcpy(&s, styles + i, sizeof s);
        if (((c[0] ^ two_colors) | (c[1] ^ two_colors) | (c[2] ^ two_colors) |
             (c[3] ^ two_colors) | (s ^ eight_styles)) != 0) {
            break;
        }
        i += 8;
    }
    while (i < n && colors[i] == color && styles[i] == style) ++i;
    return i;
}

// Calls visit(begin, end, key, style) for every run of adjacent characters whose colour
// key (key_of(rgb), or kNoColorKey) and style (masked by `shown`, the styles the dialect
// can show) are the same: one tag per run wherever the dialect allows it.
template <typename KeyOf, typename Visit>
void ForEachRun(const StyledLine& line, CharacterStyle shown, KeyOf&& key_of, Visit&& visit) {
    // Plain pointers held here: the writers store bytes, which may alias anything, so
    // reading through the vectors would load their pointers again after every store.
    const Rgb* const colors = line.colors.data();
    const CharacterStyle* const styles = line.styles.data();
    const std::size_t n = line.size();
    if (n == 0) return;
    const auto key_at = [&key_of](Rgb rgb, CharacterStyle s) {
        return (s & kUncoloured) ? kNoColorKey : static_cast<std::uint32_t>(key_of(rgb));
    };
    std::size_t begin = 0;
    std::uint32_t key = key_at(colors[0], styles[0]);
    auto style = static_cast<CharacterStyle>(styles[0] & shown);
    for (std::size_t i = 1; i < n; ++i) {
        // Characters in the same colour and style as the one before have the same key:
        // the run goes on without asking for it. A smooth fade's runs are mostly that.
        i = SameLookFrom(colors, styles, i, n);
        if (i == n) break;
        const Rgb c = colors[i];
        const CharacterStyle s = styles[i];
        const std::uint32_t k = key_at(c, s);
        const auto masked = static_cast<CharacterStyle>(s & shown);
        if (k != key || masked != style) {
            visit(begin, i, key, style);
            begin = i;
            key = k;
            style = masked;
        }
    }
    visit(begin, n, key, style);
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

// Writes into `out` through a plain pointer: room is made ahead in steps, so each run's
// bytes go out without a capacity check per piece. The string is cut to what was written
// when the cursor ends. `expected` bytes (up to 64 KiB, so that a long line whose runs
// merge is not given far too much) are made room for at once: a short line then grows
// its string only once. A longer line grows it by as much as it has, up to 32 KiB at a
// time (or the room asked for, when more): the string fills new room
// with zeros, and zeros written just before the run's bytes overwrite them are still in
// the cache, where a step of megabytes would have them go out to memory and back.
// (The string's capacity still grows by doubling.)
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
        if (out_.size() - used_ < n) {
            const std::size_t step = std::min<std::size_t>(out_.size(), 32 << 10);
            out_.resize(used_ + std::max(n, step));
        }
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

// Whether any of the eight bytes of `word` is `byte`: the well-known test that
// subtracting one from every byte borrows into the high bit of a byte that was zero
// (and can be wrong only in bytes above the first such byte, so "any" is exact).
inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
inline bool HasByte(std::uint64_t word, unsigned char byte) {
    const std::uint64_t x = word ^ (kEveryByte * byte);
    return ((x - kEveryByte) & ~x & kHighBits) != 0;
}
// Whether any of the eight bytes is below 0x20 or is 0x7F (a control character).
inline bool HasControl(std::uint64_t word) {
    return ((word - kEveryByte * 0x20) & ~word & kHighBits) != 0 || HasByte(word, 0x7F);
}

// Copies text[begin, end) to `at` with every byte for which special(byte) holds written
// by put(at, byte), which returns the end; returns the end. Eight plain bytes at a time
// where none of them is special (`any_special` says so of eight at once).
template <typename AnySpecial, typename Special, typename PutSpecial>
char* PutTextWith(char* at, const std::string& text, std::size_t begin, std::size_t end,
                  AnySpecial&& any_special, Special&& special, PutSpecial&& put) {
    const char* from = text.data();
    std::size_t i = begin;
    while (i < end) {
        if (i + 8 <= end) {
            std::uint64_t word;
            std::memcpy(&word, from + i, 8);
            if (!any_special(word)) {
                std::memcpy(at, &word, 8);
                at += 8;
                i += 8;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(from[i++]);
        if (special(byte)) {
            at = put(at, byte);
        } else {
            *at++ = static_cast<char>(byte);
        }
    }
    return at;
}

// Copies text[begin, end) to `at` with control characters shown as "?"; returns the end.
inline char* PutHarmless(char* at, const std::string& text, std::size_t begin, std::size_t end) {
    return PutTextWith(
        at, text, begin, end, HasControl,
        [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; },
        [](char* to, unsigned char) {
            *to = '?';
            return to + 1;
        });
}

// Every byte as a line shows it where control characters cannot be: those as "?".
inline constexpr auto kHarmless = [] {
    std::array<char, 256> bytes{};
    for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
        bytes[byte] = byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
    }
    return bytes;
}();

// Characters as they are, for WriteRuns (run_writer.h).
struct PlainText {
    static char* One(char* at, char c) {
        *at = c;
        return at + 1;
    }
    static char* Stretch(char* at, const std::string& text, std::size_t begin, std::size_t end) {
        return PutText(at, text, begin, end);
    }
};

// Characters with control characters shown as "?", for WriteRuns.
struct HarmlessText {
    static char* One(char* at, char c) {
        *at = kHarmless[static_cast<unsigned char>(c)];
        return at + 1;
    }
    static char* Stretch(char* at, const std::string& text, std::size_t begin, std::size_t end) {
        return PutHarmless(at, text, begin, end);
    }
};

// The codes that switch on each set of the four font styles (in kStyleOrder) or off (the
// other way round), each code from codes[i], ready to go out in one copy of fixed size.
struct StyleCodes {
    char text[24];
    std::uint8_t length;
};
using StyleCodeTable = std::array<StyleCodes, 16>;
static_assert(kFontStyles == 15, "the tables are indexed by the four font styles");

constexpr StyleCodeTable MakeStyleCodes(const std::string_view (&codes)[4], bool closing) {
    StyleCodeTable table{};
    for (std::size_t style = 0; style < table.size(); ++style) {
        StyleCodes& entry = table[style];
        for (int k = 0; k < 4; ++k) {
            const int i = closing ? 3 - k : k;
            if (!(style & kStyleOrder[i])) continue;
            for (const char c : codes[i]) entry.text[entry.length++] = c;
        }
    }
    return table;
}

// Writes the codes of `style`'s font styles from the table; returns the end.
inline char* PutStyleCodes(char* at, const StyleCodeTable& table, CharacterStyle style) {
    const StyleCodes& codes = table[style & kFontStyles];
    std::memcpy(at, codes.text, sizeof codes.text);
    return at + codes.length;
}

// Writes the six digits of a colour (red first, upper case) and `after` in one 8-byte
// store (its last byte is left for what follows to overwrite); returns the end of `after`.
inline char* PutHexDigitsThen(char* at, std::uint32_t rgb, char after) {
    const std::uint64_t word = std::uint64_t{kHexPairWords[(rgb >> 16) & 0xFF]} |
                               (std::uint64_t{kHexPairWords[(rgb >> 8) & 0xFF]} << 16) |
                               (std::uint64_t{kHexPairWords[rgb & 0xFF]} << 32) |
                               (std::uint64_t{static_cast<unsigned char>(after)} << 48);
    std::memcpy(at, &word, 8);
    return at + 7;
}

}  // namespace lumivex
