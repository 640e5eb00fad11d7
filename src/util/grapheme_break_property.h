#pragma once
#include <cstddef>
#include <cstdint>

namespace lumivex {

// A code point's part in finding where one user-perceived character ends and the next
// begins: its Grapheme_Cluster_Break value, with Extended_Pictographic (emoji and the
// like, which the rules treat as a value of its own) folded in. Unicode 15.0.
enum class GraphemeBreak : std::uint8_t {
    kOther,
    kCR,
    kLF,
    kControl,
    kExtend,
    kZWJ,
    kRegionalIndicator,
    kPrepend,
    kSpacingMark,
    kL,    // Hangul leading consonant (choseong)
    kV,    // Hangul vowel (jungseong)
    kT,    // Hangul trailing consonant (jongseong)
    kLV,   // Hangul syllable without a trailing consonant
    kLVT,  // Hangul syllable with one
    kExtendedPictographic,
};

// The property of a code point; anything past U+10FFFF is Other.
GraphemeBreak GraphemeBreakOf(char32_t code_point);

namespace grapheme_tables {

struct GraphemeBreakRange {
    char32_t first;
    char32_t last;
    GraphemeBreak value;
};

// Sorted, disjoint ranges; code points in none are Other (grapheme_break_table.cpp, made
// from Unicode's data files by scripts/generate-grapheme-tables.py).
extern const GraphemeBreakRange kGraphemeBreakRanges[];
extern const std::size_t kGraphemeBreakRangeCount;

}  // namespace grapheme_tables

}  // namespace lumivex
