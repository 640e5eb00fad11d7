#pragma once
#include <cstddef>
#include <cstdint>

#include "util/two_stage_table.h"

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

namespace grapheme_tables {

constexpr char32_t kCodePoints = 0x110000;
constexpr int kBlockShift = 7;

// Every code point's value in two steps (grapheme_break_table.cpp, made from Unicode's
// data files by scripts/generate-grapheme-tables.py): the code points in blocks of 128,
// kBlockOf giving each block's row of kBlocks, which holds the block's 128 values. Blocks
// with the same values share a row, so the whole is some 28 KB.
extern const std::uint8_t kBlockOf[kCodePoints >> kBlockShift];
extern const std::uint8_t kBlocks[][std::size_t{1} << kBlockShift];
extern const std::size_t kBlockCount;

}  // namespace grapheme_tables

// The property of a code point; anything past U+10FFFF is Other. Two table reads: it is
// asked once for every character of every line faded.
inline GraphemeBreak GraphemeBreakOf(char32_t code_point) {
    namespace tables = grapheme_tables;
    if (code_point >= tables::kCodePoints) return GraphemeBreak::kOther;
    return static_cast<GraphemeBreak>(
        TwoStageValue<tables::kBlockShift>(tables::kBlockOf, tables::kBlocks, code_point));
}

}  // namespace lumivex
