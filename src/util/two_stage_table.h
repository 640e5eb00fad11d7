#pragma once
#include <cstddef>
#include <cstdint>

namespace lumivex {

// A code point's value in a table of two stages, as scripts/generate-grapheme-tables.py
// writes them: the code points in blocks of 2^kShift, `block_of` giving each block's row
// of `blocks`, which holds the block's values. The code point must be below U+110000.
template <int kShift>
inline std::uint8_t TwoStageValue(const std::uint8_t* block_of,
                                  const std::uint8_t (*blocks)[std::size_t{1} << kShift],
                                  char32_t code_point) {
    constexpr char32_t kWithinBlock = (char32_t{1} << kShift) - 1;
    return blocks[block_of[code_point >> kShift]][code_point & kWithinBlock];
}

}  // namespace lumivex
