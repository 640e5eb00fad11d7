#include "util/grapheme_break_property.h"

#include <algorithm>

namespace lumivex {

namespace {

constexpr char32_t kHangulFirst = 0xAC00;
constexpr char32_t kHangulLast = 0xD7A3;
constexpr char32_t kTrailingConsonants = 28;  // T choices per L+V pair, "none" included

}  // namespace

GraphemeBreak GraphemeBreakOf(char32_t code_point) {
    // The 11,172 precomposed syllables follow one arithmetic rule; listing them would
    // quadruple the table.
    if (code_point >= kHangulFirst && code_point <= kHangulLast) {
        return (code_point - kHangulFirst) % kTrailingConsonants == 0 ? GraphemeBreak::kLV
                                                                      : GraphemeBreak::kLVT;
    }
    using grapheme_tables::GraphemeBreakRange;
    const GraphemeBreakRange* begin = grapheme_tables::kGraphemeBreakRanges;
    const GraphemeBreakRange* end = begin + grapheme_tables::kGraphemeBreakRangeCount;
    // The first range that ends at or after the code point; it holds it if it starts
    // at or before it.
    const GraphemeBreakRange* found = std::lower_bound(
        begin, end, code_point,
        [](const GraphemeBreakRange& range, char32_t value) { return range.last < value; });
    if (found != end && found->first <= code_point) return found->value;
    return GraphemeBreak::kOther;
}

}  // namespace lumivex
