#pragma once
// Lines the writers' tests share: the same short faded line with each style.
#include <string>
#include <vector>

#include "fade/styled_line.h"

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

// One case of a dialect's table: a line and its bytes.
struct WriterCase {
    const char* what;
    StyledLine line;
    std::string written;
};

}  // namespace lumivex::test
