#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/two_stage_table.h"

namespace lumivex {

// How many columns of a terminal a user-perceived character (one grapheme cluster) takes,
// as terminals that lay out whole clusters count them (Unicode 15.0, UAX #11 and UTS #51):
// East Asian Wide and Fullwidth characters and emoji shown as emoji take two; a cluster
// takes its first character's columns, the marks, joiners, skin tones and selectors after
// it none of their own, except that U+FE0F turns a text-style emoji into a two-column one
// and U+FE0E a two-column emoji into one column, and two regional indicators (a flag) take
// two. A cluster of marks alone, or of controls, takes none.
int ClusterDisplayWidth(std::string_view cluster);

// The columns of a whole line of UTF-8 text: the sum of its clusters' widths.
int TextDisplayWidth(std::string_view text);

// A code point's own columns, before its cluster is seen (display_width_table.cpp, made
// by scripts/generate-grapheme-tables.py).
enum class DisplayWidthClass : std::uint8_t {
    kZero,         // combining marks, format characters, controls, default-ignorables
    kNarrow,       // one column
    kWide,         // two: East Asian Wide or Fullwidth
    kNarrowEmoji,  // one, but an emoji that U+FE0F shows in two (U+2764 heart)
    kWideEmoji,    // two, an emoji by default, but one when U+FE0E asks for text
};

namespace display_width_tables {

constexpr char32_t kCodePoints = 0x110000;
constexpr int kBlockShift = 7;

// The same two-stage layout as the grapheme break table (grapheme_break_property.h).
extern const std::uint8_t kBlockOf[kCodePoints >> kBlockShift];
extern const std::uint8_t kBlocks[][std::size_t{1} << kBlockShift];
extern const std::size_t kBlockCount;

}  // namespace display_width_tables

inline DisplayWidthClass DisplayWidthClassOf(char32_t code_point) {
    namespace tables = display_width_tables;
    if (code_point >= tables::kCodePoints) return DisplayWidthClass::kNarrow;
    return static_cast<DisplayWidthClass>(
        TwoStageValue<tables::kBlockShift>(tables::kBlockOf, tables::kBlocks, code_point));
}

}  // namespace lumivex
