#pragma once
// The loop most writers share: a styled line written run by run, character by character
// in blocks of characters with room made once per block.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fade/styled_line.h"
#include "fade/writers/runs.h"

namespace lumivex {

// How a dialect writes a run, for WriteRuns:
//   key_of(rgb)                    the colour's key (the colour itself, or a palette's index);
//   open(at, key, style)           the run's opening codes, before its characters;
//   close(at, key, style)          its closing codes, after them;
//   text.One(at, c), text.Stretch(at, text, begin, end)
//                                  a character, or several, escaped as the dialect needs
//                                  (runs.h has PlainText and HarmlessText);
// each writes at `at` and returns the end. `longest_codes` bounds what a close and the
// next open write together, `longest_character` what one character can become; room for
// kCopySlack bytes more is always there, for the copies of fixed size (runs.h) that
// write past the end of what they put.
struct RunBounds {
    std::size_t longest_codes;
    std::size_t longest_character;
};
inline constexpr std::size_t kCopySlack = 32;

// Writes the line as runs of adjacent characters whose colour key (key_of(rgb), or
// kNoColorKey without a colour) and style (masked by `shown`, the styles the dialect can
// show) are the same: open, characters, close. Where a character looks as the one before,
// the stretch that stays so is written at once; elsewhere its key and style are compared
// with the run's.
template <typename KeyOf, typename Open, typename Close, typename Text>
void WriteRuns(const StyledLine& line, OutputCursor& cursor, CharacterStyle shown, RunBounds bounds,
               KeyOf&& key_of, Open&& open, Close&& close, Text text) {
    // Plain pointers held here: the bytes written may alias anything, so reading through
    // the vectors would load their pointers again after every store.
    const Rgb* const colors = line.colors.data();
    const CharacterStyle* const styles = line.styles.data();
    const char* const characters = line.text.data();
    const std::size_t n = line.size();
    if (n == 0) return;
    std::uint32_t key = kNoColorKey;
    CharacterStyle style = 0;
    constexpr std::size_t kBlock = 512;
    for (std::size_t block = 0; block < n; block += kBlock) {
        const std::size_t block_end = std::min(n, block + kBlock);
        char* at = cursor.Room((block_end - block) * (bounds.longest_codes + bounds.longest_character) +
                               kCopySlack);
        for (std::size_t i = block; i < block_end;) {
            if (i > 0 && styles[i] == styles[i - 1] && colors[i] == colors[i - 1]) {
                const std::size_t same_until = SameLookFrom(colors, styles, i, block_end);
                at = text.Stretch(at, line.text, i, same_until);
                i = same_until;
                continue;
            }
            const CharacterStyle s = styles[i];
            const std::uint32_t k =
                (s & kUncoloured) ? kNoColorKey : static_cast<std::uint32_t>(key_of(colors[i]));
            const auto masked = static_cast<CharacterStyle>(s & shown);
            if (i == 0) {
                at = open(at, k, masked);
            } else if (k != key || masked != style) {
                at = open(close(at, key, style), k, masked);
            }
            key = k;
            style = masked;
            at = text.One(at, characters[i]);
            ++i;
        }
        cursor.WrittenTo(at);
    }
    cursor.WrittenTo(close(cursor.Room(bounds.longest_codes + kCopySlack), key, style));
}

}  // namespace lumivex
