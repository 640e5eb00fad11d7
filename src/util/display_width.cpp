#include "util/display_width.h"

#include "util/grapheme_clusters.h"
#include "util/utf8.h"

namespace lumivex {
namespace {

constexpr char32_t kTextPresentation = 0xFE0E;
constexpr char32_t kEmojiPresentation = 0xFE0F;

bool IsRegionalIndicator(char32_t code_point) {
    return code_point >= 0x1F1E6 && code_point <= 0x1F1FF;
}

int ColumnsOf(DisplayWidthClass width_class) {
    switch (width_class) {
        case DisplayWidthClass::kZero: return 0;
        case DisplayWidthClass::kWide:
        case DisplayWidthClass::kWideEmoji: return 2;
        case DisplayWidthClass::kNarrow:
        case DisplayWidthClass::kNarrowEmoji: return 1;
    }
    return 1;
}

}  // namespace

int ClusterDisplayWidth(std::string_view cluster) {
    // The base is the first character that takes a column: a prepended mark (U+0600)
    // stands before the letter it goes with.
    DisplayWidthClass base = DisplayWidthClass::kZero;
    char32_t base_code_point = 0;
    int regional_indicators = 0;
    bool emoji_selector = false, text_selector = false;
    for (std::size_t at = 0; at < cluster.size();) {
        const Utf8Char c = DecodeUtf8(cluster, at);
        at += c.length;
        if (c.code_point == kEmojiPresentation) emoji_selector = true;
        if (c.code_point == kTextPresentation) text_selector = true;
        if (IsRegionalIndicator(c.code_point)) ++regional_indicators;
        if (base == DisplayWidthClass::kZero) {
            base = DisplayWidthClassOf(c.code_point);
            base_code_point = c.code_point;
        }
    }
    if (IsRegionalIndicator(base_code_point)) return regional_indicators >= 2 ? 2 : 1;
    if (base == DisplayWidthClass::kNarrowEmoji && emoji_selector) return 2;
    if (base == DisplayWidthClass::kWideEmoji && text_selector) return 1;
    return ColumnsOf(base);
}

int TextDisplayWidth(std::string_view text) {
    int columns = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = NextGraphemeClusterEnd(text, start);
        columns += ClusterDisplayWidth(text.substr(start, end - start));
        start = end;
    }
    return columns;
}

}  // namespace lumivex
