#include "util/character_names.h"

#include "util/grapheme_break_property.h"
#include "util/grapheme_clusters.h"
#include "util/utf8.h"

namespace lumivex {
namespace {

bool IsUnusualSpace(char32_t c) {
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool ShowsOnItsOwn(char32_t code_point) {
    if (IsUnusualSpace(code_point)) return false;
    switch (GraphemeBreakOf(code_point)) {
        case GraphemeBreak::kCR:
        case GraphemeBreak::kLF:
        case GraphemeBreak::kControl:
        case GraphemeBreak::kExtend:
        case GraphemeBreak::kZWJ:
        case GraphemeBreak::kPrepend:
        case GraphemeBreak::kSpacingMark: return false;
        default: return true;
    }
}

std::string DescribeCharacterAt(std::string_view text, std::size_t offset) {
    const Utf8Char c = DecodeUtf8(text, offset);
    const std::string point = CodePointName(c.code_point);
    if (!c.valid) return "a byte that is not UTF-8";
    if (!ShowsOnItsOwn(c.code_point)) return point + " (invisible or combining)";
    // Appended piece by piece: GCC 12 warns, wrongly, about chained + here.
    std::string described = "\"";
    described.append(text.substr(offset, c.length));
    described += "\" (";
    described += point;
    described += ')';
    return described;
}

std::size_t CharacterNumberAt(std::string_view text, std::size_t offset) {
    std::size_t number = 1;
    for (std::size_t end = NextGraphemeClusterEnd(text, 0); end <= offset && end < text.size();
         end = NextGraphemeClusterEnd(text, end)) {
        ++number;
    }
    return number;
}

}  // namespace lumivex
