// FadeFourColors against a baseline that only copies the same number of output bytes:
// the fade's cost per character over the cheapest way to produce its output.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "fade/four_color_fade.h"

namespace {

std::string SampleText(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

void BM_FadeFourColors(benchmark::State& state) {
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto out = lumivex::FadeFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, text, false);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Builds a string of the fade's output size by copying a ready 21-byte entry per
// character: the same allocation and the same bytes written, with no colour work.
void BM_CopyOutputBytes(benchmark::State& state) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::string entry = "<Font Color=#00FF00>a";
    for (auto _ : state) {
        std::string out;
        out.resize(length * entry.size());
        char* at = out.data();
        for (std::size_t i = 0; i < length; ++i, at += entry.size()) {
            std::memcpy(at, entry.data(), entry.size());
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FadeFourColors)->Arg(100)->Arg(1000)->Arg(32767)->Arg(1048576);
BENCHMARK(BM_CopyOutputBytes)->Arg(100)->Arg(1000)->Arg(32767)->Arg(1048576);

}  // namespace

BENCHMARK_MAIN();
