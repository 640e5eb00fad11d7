#include "fade/fade_span.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fade/channel_ramp.h"
#include "fade/markup_bytes.h"
#include "util/message_pump_hook.h"

namespace lumivex {
namespace {

constexpr std::string_view kWavyTags[4] = {"<sup>", "</sup>", "<sub>", "</sub>"};
// One entry without a wavy tag: tag opening, six digits, ">", the character.
constexpr std::size_t kPlainEntryBytes = kColorTagOpen.size() + 6 + 1 + 1;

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

static_assert(kCharactersPerPump % kRampBlock == 0);

// Writes the entries of `piece` at `at`, which has room for them; returns their end.
template <typename Channel>
char* WriteSpan(char* at, std::string_view piece, const Channel (&channels)[3], bool wavy,
                WavyCounter& counter) {
    std::uint8_t values[3][kRampBlock];  // red, green, blue as ComposeColor counts them
    const std::size_t n = piece.size();
    for (std::size_t first = 0; first < n; first += kRampBlock) {
        if (first % kCharactersPerPump == 0) {
            PumpPendingMessages();
        }
        const std::size_t count = std::min(kRampBlock, n - first);
        RampBlock(channels, first, count, values);
        if (!wavy) {
            for (std::size_t i = 0; i < count; ++i) {
                at = PutColorEntry(at, values[0][i], values[1][i], values[2][i], piece[first + i]);
            }
            continue;
        }
        for (std::size_t i = 0; i < count; ++i) {
            at = Put(at, kColorTagOpen);
            at = PutWebColorDigits(at, values[0][i], values[1][i], values[2][i]);
            *at++ = '>';
            at = Put(at, counter.NextTag());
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
    return WithRamp(from, to, piece.size(), arithmetic, [&](const auto& channels) {
        return WriteSpan(at, piece, channels, wavy, counter);
    });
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
