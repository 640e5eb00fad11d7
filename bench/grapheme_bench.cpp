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

#include "unicode_samples.h"
#include "util/grapheme_clusters.h"
#include "util/utf8.h"

namespace {

using lumivex::bench::kAsciiSample;
using lumivex::bench::kMixedSample;
using lumivex::bench::TextOf;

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
