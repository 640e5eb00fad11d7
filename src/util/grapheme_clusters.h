#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace lumivex {

// User-perceived characters: the extended grapheme clusters of Unicode's text
// segmentation (UAX #29, Unicode 15.0). A family emoji, a flag, a skin tone, a letter
// with its combining accents, a Hangul syllable from its jamo and CR LF are one each.
// Text is UTF-8; each ill-formed byte sequence counts as U+FFFD, a character of its own
// unless marks follow it. Consonants joined across a virama (Devanagari KSSA) are one
// character only from Unicode 15.1 on; here, as in 15.0, the virama ends the first.

namespace grapheme_detail {
std::size_t NextClusterEndAfterNonAscii(std::string_view text, std::size_t start);
}

// The byte offset where the cluster that starts at `start` ends (> start). `start` must
// be 0 or an end this returned: a cluster's rules look back only to its own start.
// At or past the end of the text it returns text.size().
inline std::size_t NextGraphemeClusterEnd(std::string_view text, std::size_t start) {
    if (start >= text.size()) return text.size();
    const auto first = static_cast<unsigned char>(text[start]);
    if (first < 0x80) {
        // One ASCII character followed by another is a whole cluster, save CR LF; most
        // text takes only this path.
        if (start + 1 == text.size()) return text.size();
        const auto second = static_cast<unsigned char>(text[start + 1]);
        if (second < 0x80) return (first == '\r' && second == '\n') ? start + 2 : start + 1;
    }
    return grapheme_detail::NextClusterEndAfterNonAscii(text, start);
}

// Every boundary between clusters, in order: 0, then each cluster's end, the last being
// text.size(). Empty text has none.
std::vector<std::size_t> GraphemeClusterBoundaries(std::string_view text);

// How many clusters the text holds.
std::size_t CountGraphemeClusters(std::string_view text);

}  // namespace lumivex
