#pragma once
// The arithmetic of a colour ramp, shared by the markup writer of the fades (fade_span)
// and the styled line (styled_fade): both get their channel values from here, so the
// two can never disagree on a colour.
#include <cstddef>
#include <cstdint>

#include "fade/color.h"
#include "fade/markup_bytes.h"

namespace lumivex {

// Channel value of character k in single precision: the step, the product and the sum
// are each rounded to a 32-bit float, which is what float arithmetic does. (Built
// without contraction into fused multiply-add, so each operation rounds on its own.)
struct SingleChannel {
    float start;
    float step;
    int At(float k) const {
        const float product = k * step;
        const float sum = start + product;
        // Adding and taking away 1.5 * 2^23 leaves the nearest whole number, a half going
        // to the even one: the float's own rounding does it. Exact for |sum| < 2^22, and
        // channel values stay between their two ends (16-bit numbers).
        constexpr float kRounder = 12582912.0f;
        return static_cast<int>((sum + kRounder) - kRounder);
    }
};

struct DoubleChannel {
    double start;
    double step;
    int At(double k) const { return static_cast<int>(NearestEven(start + k * step)); }
};

// Characters whose channels are computed together, in groups of a fixed size that the
// compiler does several characters at a time. (A group may run past the piece's end:
// those channels are computed and never used.)
inline constexpr std::size_t kRampBlock = 256;
inline constexpr std::size_t kRampGroup = 16;

// Channels of characters first + 1 .. first + count (count <= kRampBlock) of a ramp into
// values[channel][i], as ComposeColor counts them.
template <typename Channel>
void RampBlock(const Channel (&channels)[3], std::size_t first, std::size_t count,
               std::uint8_t (&values)[3][kRampBlock]) {
    using Number = decltype(channels[0].step);  // float or double, as the channels count
    Number positions[kRampBlock];
    // Below 2^31 the positions convert through 32-bit integers, which the compiler does
    // four at a time; the number is the same either way.
    const bool small = first + kRampBlock < (std::size_t{1} << 31);
    for (std::size_t group = 0; group < count; group += kRampGroup) {
        if (small) {
            const auto base = static_cast<std::int32_t>(first + group + 1);
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(kRampGroup); ++i) {
                positions[group + static_cast<std::size_t>(i)] = static_cast<Number>(base + i);
            }
        } else {
            for (std::size_t i = group; i < group + kRampGroup; ++i) {
                positions[i] = static_cast<Number>(static_cast<std::int64_t>(first + i + 1));
            }
        }
        for (std::size_t c = 0; c < 3; ++c) {
            // A copy: the values are bytes, which may alias anything, so reading the
            // channel through the reference would load it again after every store and
            // keep the compiler from doing several characters at once.
            const Channel channel = channels[c];
            for (std::size_t i = group; i < group + kRampGroup; ++i) {
                values[c][i] = ClampChannel(channel.At(positions[i]));
            }
        }
    }
}

// How a span computes its channels: the single-precision steps, products and sums of
// the four-colour fade, or the double precision of the two-colour member.
enum class SpanArithmetic { kSingle, kDouble };

// Calls visit(channels) with the three channel ramps of n characters (n > 0) from `from`
// to `to` in the arithmetic asked for.
template <typename Visit>
decltype(auto) WithRamp(ChannelTriple from, ChannelTriple to, std::size_t length,
                        SpanArithmetic arithmetic, Visit&& visit) {
    const auto n = static_cast<double>(length);
    const int starts[3] = {from.red, from.green, from.blue};
    const int ends[3] = {to.red, to.green, to.blue};
    if (arithmetic == SpanArithmetic::kDouble) {
        DoubleChannel channels[3];
        for (int c = 0; c < 3; ++c) {
            channels[c] = {static_cast<double>(starts[c]), (ends[c] - starts[c]) / n};
        }
        return visit(channels);
    }
    SingleChannel channels[3];
    for (int c = 0; c < 3; ++c) {
        channels[c] = {static_cast<float>(starts[c]),
                       static_cast<float>((ends[c] - starts[c]) / n)};
    }
    return visit(channels);
}

}  // namespace lumivex
