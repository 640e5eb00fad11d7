#include "fade/fade_span.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fade/markup_bytes.h"
#include "util/message_pump_hook.h"

namespace lumivex {
namespace {

constexpr std::string_view kWavyTags[4] = {"<sup>", "</sup>", "<sub>", "</sub>"};
// One entry without a wavy tag: tag opening, six digits, ">", the character.
constexpr std::size_t kPlainEntryBytes = kColorTagOpen.size() + 6 + 1 + 1;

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

// Bytes of the wavy tags of the next n characters: tags 1 and 3 have five bytes,
// 2 and 4 six; the next tag is even whenever counter + k is even.
std::size_t WavyTagBytes(std::size_t n, int counter) {
    const std::size_t six_byte_tags = (counter % 2 == 0) ? n / 2 : (n + 1) / 2;
    return n * 5 + six_byte_tags;
}

// Bytes of the entries of the next n characters.
std::size_t SpanBytes(std::size_t n, bool wavy, int counter) {
    return n * kPlainEntryBytes + (wavy ? WavyTagBytes(n, counter) : 0);
}

// Characters whose channels are computed together before their entries are written, in
// groups of a fixed size that the compiler does several characters at a time. (A group
// may run past the piece's end: those channels are computed and never written.)
constexpr std::size_t kBlock = 256;
constexpr std::size_t kGroup = 16;
static_assert(kCharactersPerPump % kBlock == 0 && kBlock % kGroup == 0);

// Writes the entries of `piece` at `at`, which has room for them; returns their end.
template <typename Channel>
char* WriteSpan(char* at, std::string_view piece, const Channel (&channels)[3], bool wavy,
                WavyCounter& counter) {
    using Number = decltype(channels[0].step);  // float or double, as the channels count
    Number positions[kBlock];
    std::uint8_t values[3][kBlock];  // red, green, blue as ComposeColor counts them
    const std::size_t n = piece.size();
    for (std::size_t first = 0; first < n; first += kBlock) {
        if (first % kCharactersPerPump == 0) {
            PumpPendingMessages();
        }
        const std::size_t count = std::min(kBlock, n - first);
        // Below 2^31 the positions convert through 32-bit integers, which the compiler
        // does four at a time; the number is the same either way.
        const bool small = first + kBlock < (std::size_t{1} << 31);
        for (std::size_t group = 0; group < count; group += kGroup) {
            if (small) {
                const auto base = static_cast<std::int32_t>(first + group + 1);
                for (std::int32_t i = 0; i < static_cast<std::int32_t>(kGroup); ++i) {
                    positions[group + static_cast<std::size_t>(i)] = static_cast<Number>(base + i);
                }
            } else {
                for (std::size_t i = group; i < group + kGroup; ++i) {
                    positions[i] = static_cast<Number>(static_cast<std::int64_t>(first + i + 1));
                }
            }
            for (std::size_t c = 0; c < 3; ++c) {
                for (std::size_t i = group; i < group + kGroup; ++i) {
                    values[c][i] = ClampChannel(channels[c].At(positions[i]));
                }
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            at = Put(at, kColorTagOpen);
            at = PutWebColorDigits(at, values[0][i], values[1][i], values[2][i]);
            *at++ = '>';
            if (wavy) {
                at = Put(at, counter.NextTag());
            }
            *at++ = piece[first + i];
        }
    }
    return at;
}

char* WriteFadeSpan(char* at, std::string_view piece, ChannelTriple from, ChannelTriple to,
                    bool wavy, WavyCounter& counter, SpanArithmetic arithmetic) {
    if (piece.empty()) {
        return at;  // an empty piece adds nothing, and no division takes place
    }
    const auto n = static_cast<double>(piece.size());
    const int starts[3] = {from.red, from.green, from.blue};
    const int ends[3] = {to.red, to.green, to.blue};
    if (arithmetic == SpanArithmetic::kDouble) {
        DoubleChannel channels[3];
        for (int c = 0; c < 3; ++c) {
            channels[c] = {static_cast<double>(starts[c]), (ends[c] - starts[c]) / n};
        }
        return WriteSpan(at, piece, channels, wavy, counter);
    }
    SingleChannel channels[3];
    for (int c = 0; c < 3; ++c) {
        channels[c] = {static_cast<float>(starts[c]), static_cast<float>((ends[c] - starts[c]) / n)};
    }
    return WriteSpan(at, piece, channels, wavy, counter);
}

}  // namespace

std::string_view WavyCounter::NextTag() {
    value_ = value_ >= 4 ? 1 : value_ + 1;
    return kWavyTags[value_ - 1];
}

void AppendFadeSpan(std::string& out, std::string_view piece, ChannelTriple from,
                    ChannelTriple to, bool wavy, WavyCounter& counter,
                    SpanArithmetic arithmetic) {
    const std::size_t old_size = out.size();
    out.resize(old_size + SpanBytes(piece.size(), wavy, counter.value()));
    WriteFadeSpan(out.data() + old_size, piece, from, to, wavy, counter, arithmetic);
}

FadedText FadeSpan(std::string_view piece, ChannelTriple from, ChannelTriple to, bool wavy,
                   WavyCounter& counter, SpanArithmetic arithmetic) {
    FadedText out;
    AppendFadeSpan(out, piece, from, to, wavy, counter, arithmetic);
    return out;
}

std::vector<std::size_t> SplitPassByPass(std::size_t text_length, std::size_t pieces) {
    std::vector<std::size_t> lengths(pieces, 0);
    if (pieces == 0) {
        return lengths;
    }
    // The deal keeps the windows alive once per pass; a closed form needs only one pump.
    PumpPendingMessages();
    if (text_length == 0) {
        lengths[0] = 1;  // the first pass still gives piece 1 a character
        return lengths;
    }
    for (std::size_t i = 0; i < pieces; ++i) {
        // ceil((L - i) / pieces) for 0-based i, 0 once the text has run out.
        lengths[i] = text_length > i ? (text_length - i + pieces - 1) / pieces : 0;
    }
    return lengths;
}

FadedText FadePieces(std::string_view text, std::span<const std::size_t> lengths,
                     std::span<const ChannelTriple> colours, bool wavy,
                     SpanArithmetic arithmetic) {
    // Sized once for every character of the text, then cut to what the pieces wrote.
    FadedText out(SpanBytes(text.size(), wavy, 0), '\0');
    char* at = out.data();
    WavyCounter counter;
    std::size_t start = 0;
    for (std::size_t j = 0; j < lengths.size() && j + 1 < colours.size(); ++j) {
        const std::size_t begin = std::min(start, text.size());
        const std::size_t length = std::min(lengths[j], text.size() - begin);
        at = WriteFadeSpan(at, text.substr(begin, length), colours[j], colours[j + 1], wavy,
                           counter, arithmetic);
        start += lengths[j];
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

}  // namespace lumivex
