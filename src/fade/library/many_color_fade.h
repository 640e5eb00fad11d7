#pragma once
#include <span>
#include <string_view>

#include "fade/color.h"

namespace lumivex {

inline constexpr std::string_view kFewerThanOneColorMessage =
    "Error: Attempting to fade less than one color.";

// Fades `text` over any number of colours: the text is dealt pass by pass into
// count - 1 pieces (the earlier pieces take the extra characters), and piece j runs
// from colour j to colour j + 1, one "<Font Color=#......>" tag per character. One wavy
// cycle runs through all pieces.
//
// count 1: the whole text behind one tag of colour 1 (`wavy` ignored).
// count below 1: complains with kFewerThanOneColorMessage and returns the text unchanged.
// Only the colours actually supplied are used: a list shorter than `count` fades over
// the colours it holds, as if count were its length (an empty list is a count of 0).
FadedText FadeManyColors(int count, std::span<const ColorValue> colors, std::string_view text,
                         bool wavy);

}  // namespace lumivex
