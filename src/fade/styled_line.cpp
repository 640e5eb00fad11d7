#include "fade/styled_line.h"

namespace lumivex {

StyledLine StyledLine::Blank(std::string_view text) {
    StyledLine line;
    line.text.assign(text);
    line.colors.assign(text.size(), 0);
    line.styles.assign(text.size(), 0);
    return line;
}

void StyledLine::ResetToBlank(std::string_view new_text) {
    text.assign(new_text);
    colors.assign(new_text.size(), 0);
    styles.assign(new_text.size(), 0);
}

void StyledLine::AddStyle(CharacterStyle style) {
    for (CharacterStyle& each : styles) each |= style;
}

}  // namespace lumivex
