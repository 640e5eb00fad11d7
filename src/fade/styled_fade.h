#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "fade/blend.h"
#include "fade/channel_ramp.h"
#include "fade/color.h"
#include "fade/styled_line.h"

namespace lumivex {

// The fades of this folder as styled lines: the same colours, character for character,
// as their chat markup carries, computed by the same arithmetic (channel_ramp.h), with
// no markup in between.

// Where a fade's first and last characters fall. kClassic is the chat client's rule:
// character k of n is k / n of the way, so the first is one step past the first colour.
// kExact puts the first character on the first colour and the last on the last (k - 1 of
// n - 1), which the other chats use: a short nickname shows both of its colours.
enum class FadeEnds { kClassic, kExact };

// A ColorValue (red in the low byte) as Rgb, clamped the way the fades clamp.
Rgb RgbOf(ChannelTriple channels);

// Colours of `text` cut into pieces as FadePieces cuts it: piece j runs from colours[j]
// to colours[j + 1], character k of n being k / n of the way. With Blend kRgb that is the
// fades' own channel arithmetic; otherwise the perceptual blend. With `wavy` characters
// 1, 5, 9 ... are raised and 3, 7, 11 ... lowered, as the wavy tags place them.
// With FadeEnds::kExact the first character takes colours[0] itself and the pieces cut
// the characters after it (their lengths add up to one less than the text's).
StyledLine StyledPieces(std::string_view text, std::span<const std::size_t> lengths,
                        std::span<const ChannelTriple> colours, bool wavy,
                        SpanArithmetic arithmetic, Blend blend,
                        FadeEnds ends = FadeEnds::kClassic);
// The same into `line`, whose storage is used again (a caller fading line after line).
void StyledPieces(std::string_view text, std::span<const std::size_t> lengths,
                  std::span<const ChannelTriple> colours, bool wavy, SpanArithmetic arithmetic,
                  Blend blend, StyledLine& line, FadeEnds ends = FadeEnds::kClassic);

// How many characters the pieces of a fade over `length` characters share: all of them,
// or all but the first, which kExact puts on the first colour.
inline std::size_t PieceCharacters(std::size_t length, FadeEnds ends) {
    return ends == FadeEnds::kExact && length > 0 ? length - 1 : length;
}

// FadeFourColors as a styled line.
StyledLine StyledFourColors(ColorValue color1, ColorValue color2, ColorValue color3,
                            ColorValue color4, std::string_view text, bool wavy,
                            Blend blend = {});

// AnnouncementMarkup's characters as a styled line (its font header has no characters).
// With kExact the ramp runs from black itself to cyan.
StyledLine StyledAnnouncement(std::string_view line, FadeEnds ends = FadeEnds::kClassic);

}  // namespace lumivex
