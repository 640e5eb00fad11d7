#pragma once
// Lines the writers' tests share: the same short faded line with each style.
#include <string>
#include <vector>

#include "fade/styled_line.h"
#include "util/grapheme_clusters.h"

namespace lumivex::test {

// "ab1": a and b in red (one run), then the digit 1 in blue, right after a colour.
inline StyledLine Line(const std::string& text, std::vector<Rgb> colors,
                       std::vector<CharacterStyle> styles = {}) {
    StyledLine line = StyledLine::Blank(text);
    line.colors = std::move(colors);
    if (!styles.empty()) line.styles = std::move(styles);
    return line;
}

inline StyledLine Sample(CharacterStyle style) {
    StyledLine line = Line("ab1", {0xFF0000, 0xFF0000, 0x0000FF});
    line.AddStyle(style);
    return line;
}

// The wavy lift: raised, level, lowered.
inline StyledLine WavySample() {
    return Line("ab1", {0xFF0000, 0xFF0000, 0x0000FF}, {kRaised, 0, kLowered});
}

// A UTF-8 line faded cluster by cluster, as the fades write one: cluster k in colour
// first + k * step (every byte of it), so that each cluster has a colour of its own.
inline StyledLine Utf8Fade(const std::string& text, Rgb first = 0x102030, Rgb step = 0x010203) {
    StyledLine line = StyledLine::Blank(text);
    line.encoding = TextEncoding::kUtf8;
    const std::vector<std::size_t> bounds = GraphemeClusterBoundaries(text);
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        for (std::size_t i = bounds[k]; i < bounds[k + 1]; ++i) {
            line.colors[i] = (first + static_cast<Rgb>(k) * step) & 0xFFFFFF;
        }
    }
    return line;
}

// One case of a dialect's table: a line and its bytes.
struct WriterCase {
    const char* what;
    StyledLine line;
    std::string written;
};

}  // namespace lumivex::test
