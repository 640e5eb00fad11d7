#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "fade/blend.h"
#include "fade/color.h"
#include "fade/library/palette_fades.h"
#include "fade/styled_fade.h"
#include "fade/styled_line.h"

namespace lumivex {

// The library's fades as styled lines, ready for any dialect's writer: the same colour
// and style per character as each fade's chat markup shows.

// The colour fade of as many colours as are given, as the library picks it: the two-,
// three-, four-, five- and ten-colour fades for those counts, the many-colour fade for
// any other. One colour colours the whole text; none leaves it without colour. With
// FadeEnds::kExact the first character is the first colour and the last the last, even
// when there are fewer characters than colours (each then takes its place among them).
StyledLine StyledColorFade(std::span<const ColorValue> colors, std::string_view text, bool wavy,
                           Blend blend = {}, FadeEnds ends = FadeEnds::kClassic);
// The same into `line`, whose storage is used again (a caller fading line after line).
void StyledColorFade(std::span<const ColorValue> colors, std::string_view text, bool wavy,
                     Blend blend, StyledLine& line, FadeEnds ends = FadeEnds::kClassic);

// Preset `row` (1 to 63): its ramp, and the styles its opening tags switch on. With
// kExact the ramp runs from position 0 on the first character to its top on the last.
std::optional<StyledLine> StyledPresetFade(int row, std::string_view text,
                                           FadeEnds ends = FadeEnds::kClassic);

// The palette's eighteen colours in turn.
StyledLine StyledPaletteFade(Palette palette, std::string_view text);

// Two-tone row `row` (1 to 7): its four positions' colours (a short form such as "#0F"
// filled up with zeros to six digits), raised and lowered positions, and the strike and
// italic that row 6 opens and never closes.
std::optional<StyledLine> StyledTwoToneFade(int row, std::string_view text);

// The sup/sub wave without colours.
StyledLine StyledWavyText(std::string_view text);

}  // namespace lumivex
