// Finding user-perceived characters (grapheme clusters) and checking UTF-8, in bytes per
// second, on ASCII text and on text of mixed scripts and emoji of the same size: the cost
// per byte that a fade pays before it colours anything.
//
//   Graphemes/<text>/<bytes>   every cluster end, one NextGraphemeClusterEnd at a time
//   Utf8Check/<text>/<bytes>   FindInvalidUtf8 over the whole text
//
// A chat line (128 bytes) and a block of a log (64 KiB) of each text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "util/grapheme_clusters.h"
#include "util/utf8.h"

namespace {

constexpr std::string_view kAsciiSample =
    "The quick brown fox jumps over the lazy dog; meet at 10:30 in room #4 (bring snacks)! ";

// Polish, Greek, Cyrillic, Chinese, Japanese, Arabic, Hebrew, Korean, a family, a flag, a
// skin tone, a decomposed accent, symbols and small capitals.
constexpr std::string_view kMixedSample =
    "Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 \u0395\u03BB\u03BB\u03B7\u03BD\u03B9"
    "\u03BA\u03AC \u041F\u0440\u0438\u0432\u0435\u0442 \u4E2D\u6587 \u65E5\u672C\u8A9E "
    "\u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD \uD55C\uAD6D\uC5B4 "
    "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EB\U0001F1F7 \U0001F44D\U0001F3FD "
    "e\u0301 \u2605 \u2728 \u300E\u300F \u1D04\u1D0F\u1D0F\u029F ";

// The sample repeated to `bytes`, cut at a character's start.
std::string TextOf(std::string_view sample, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += sample;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

void Graphemes(benchmark::State& state, std::string_view sample) {
    const std::string text = TextOf(sample, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t clusters = 0;
        for (std::size_t at = 0; at < text.size(); ++clusters) {
            at = lumivex::NextGraphemeClusterEnd(text, at);
        }
        benchmark::DoNotOptimize(clusters);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Utf8Check(benchmark::State& state, std::string_view sample) {
    const std::string text = TextOf(sample, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumivex::FindInvalidUtf8(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK_CAPTURE(Graphemes, ascii, kAsciiSample)->Arg(128)->Arg(64 << 10);
BENCHMARK_CAPTURE(Graphemes, mixed, kMixedSample)->Arg(128)->Arg(64 << 10);
BENCHMARK_CAPTURE(Utf8Check, ascii, kAsciiSample)->Arg(128)->Arg(64 << 10);
BENCHMARK_CAPTURE(Utf8Check, mixed, kMixedSample)->Arg(128)->Arg(64 << 10);

BENCHMARK_MAIN();
