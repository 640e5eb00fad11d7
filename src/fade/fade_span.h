#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fade/channel_ramp.h"
#include "fade/color.h"

namespace lumivex {

// The 1-to-4 counter of the wavy tags. One counter runs through all pieces of one fade,
// so the cycle goes on across piece boundaries instead of restarting.
class WavyCounter {
public:
    // Advances the counter and returns "<sup>", "</sup>", "<sub>" or "</sub>" for 1 to 4.
    std::string_view NextTag();
    int value() const { return value_; }

private:
    int value_ = 0;
};

// Colours one piece of n characters from `from` to `to`: character k (1..n) gets
// from + k * (to - from) / n per channel, so the first is one step away from `from`
// and the last is exactly `to`. Each character is written as
// "<Font Color=#" + WebColorHex + ">" + wavy tag + the character.
FadedText FadeSpan(std::string_view piece, ChannelTriple from, ChannelTriple to, bool wavy,
                   WavyCounter& counter, SpanArithmetic arithmetic = SpanArithmetic::kSingle);

// The same, appending to `out`; what every fade uses.
void AppendFadeSpan(std::string& out, std::string_view piece, ChannelTriple from,
                    ChannelTriple to, bool wavy, WavyCounter& counter,
                    SpanArithmetic arithmetic = SpanArithmetic::kSingle);

// Piece lengths as the pass-by-pass deal gives them: each pass hands one character to
// piece 1, then 2, ..., while characters remain. Piece i (from 1) thus gets
// ceil((L - i + 1) / pieces) characters. An empty text gives piece 1 the length 1
// (its piece is still empty, as the cut clips it to the text).
std::vector<std::size_t> SplitPassByPass(std::size_t text_length, std::size_t pieces);

// Cuts `text` into consecutive pieces of the given lengths (clipped to the text) and
// fades piece j from colours[j] to colours[j + 1]; one wavy cycle runs through all.
// colours must hold lengths.size() + 1 entries.
FadedText FadePieces(std::string_view text, std::span<const std::size_t> lengths,
                     std::span<const ChannelTriple> colours, bool wavy,
                     SpanArithmetic arithmetic = SpanArithmetic::kSingle);

}  // namespace lumivex
