// Every fade against a baseline that only copies the same output bytes: each fade's cost
// per character over the cheapest way to produce its output.
//
// For every fade and length N there are two benchmarks, run side by side:
//   <Fade>/fade/N  builds the fade of N characters;
//   <Fade>/copy/N  builds a string of the same size by copying that fade's own output,
//                  one character's share of bytes at a time: the same allocation and the
//                  same bytes written, with no colour work.
//
// Beside them, every dialect's writer against a memcpy of its own output (dialect_bench.h).
//
// Lines/<path>/<text>/<format>: `lumivex-cli fade --format F`'s line builder (the fade as
// a styled line and the format's writer) over a 128-byte line, in bytes of text per
// second: "cluster" is the UTF-8 path of every format but chat (on ASCII it fades the text
// as it is; on mixed scripts and emoji a cluster at a time), "byte" the Windows-1252 path
// a byte a character that those formats took before.
//
// With --lines=FILE it also runs FadeLines: `lumivex-cli fade`'s own line builder over
// every line of FILE in this process, without reading, converting or writing, which is
// how much of the command line's time the fade itself takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fade/announcement_fade.h"
#include "fade/four_color_fade.h"
#include "fade/library/fixed_count_fades.h"
#include "fade/library/many_color_fade.h"
#include "fade/library/palette_fades.h"
#include "fade/library/preset_fades.h"
#include "fade/library/two_tone_fades.h"
#include "command_line.h"
#include "fades/fade_output.h"
#include "dialect_bench.h"
#include "unicode_samples.h"
#include "steady_heap.h"


namespace {

using lumivex::ColorValue;

using Builder = std::string (*)(std::string_view text);

struct FadeCase {
    const char* name;
    Builder build;
};

// Seven colours for the many-colour fade: six pieces, more than the main window's three.
constexpr std::array<ColorValue, 7> kManyColors = {0x3300FF, 0x0099FF, 0x33CC33, 0xFF6633,
                                                   0xCC00CC, 0x00FFFF, 0xFFFFFF};

// Ten colours for the fixed-count fades, taken from the front as each needs.
constexpr std::array<ColorValue, 10> kTenColors = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF,
                                                   0x000000, 0x808080, 0x3366FF, 0xFF0033,
                                                   0x33CC33, 0xFF9900};
constexpr auto& c = kTenColors;

std::string Markup(std::optional<lumivex::DeliverableLine> line) {
    return line ? std::move(line->markup) : std::string();  // moved, not copied
}

// Every fade builder, one case per way of building: the preset rows share one loop (row
// 1 ramps straight, row 57 folds and has the longest opening), as do the palettes and the
// two-tone rows (row 3 plain, row 6 the longest tags).
const FadeCase kFades[] = {
    {"FadeFourColors",
     [](std::string_view text) {
         return lumivex::FadeFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, text, false);
     }},
    {"AnnouncementMarkup", [](std::string_view text) { return lumivex::AnnouncementMarkup(text); }},
    {"FadeManyColors",
     [](std::string_view text) {
         return lumivex::FadeManyColors(static_cast<int>(kManyColors.size()), kManyColors, text,
                                        false);
     }},
    {"FadeTwoColors",
     [](std::string_view text) { return lumivex::FadeTwoColors(c[0], c[1], text, false); }},
    {"FadeThreeColors",
     [](std::string_view text) { return lumivex::FadeThreeColors(c[0], c[1], c[2], text, false); }},
    {"FadeFiveColors",
     [](std::string_view text) {
         return lumivex::FadeFiveColors(c[0], c[1], c[2], c[3], c[4], text, false);
     }},
    {"FadeTenColors",
     [](std::string_view text) {
         return lumivex::FadeTenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9],
                                       text, false);
     }},
    {"PresetFadeRow1",
     [](std::string_view text) { return Markup(lumivex::BuildPresetFade(1, text)); }},
    {"PresetFadeRow57",
     [](std::string_view text) { return Markup(lumivex::BuildPresetFade(57, text)); }},
    {"PaletteFade",
     [](std::string_view text) {
         return lumivex::BuildPaletteFade(lumivex::Palette::kBlue, text);
     }},
    {"TwoToneFadeRow3",
     [](std::string_view text) { return Markup(lumivex::BuildTwoToneFade(3, text)); }},
    {"TwoToneFadeRow6",
     [](std::string_view text) { return Markup(lumivex::BuildTwoToneFade(6, text)); }},
    {"WavyText", [](std::string_view text) { return lumivex::BuildWavyText(text); }},
};

constexpr std::array<std::int64_t, 4> kLengths = {100, 1000, 32767, 1048576};

std::string SampleText(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

void Fade(benchmark::State& state, Builder build) {
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string out = build(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CopyOutputBytes(benchmark::State& state, Builder build) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::string ready = build(SampleText(length));
    const std::size_t share = ready.size() / length;  // bytes per character
    const std::size_t rest = ready.size() - share * length;
    for (auto _ : state) {
        std::string out;
        out.resize(ready.size());
        char* at = out.data();
        const char* from = ready.data();
        for (std::size_t i = 0; i < length; ++i, at += share, from += share) {
            std::memcpy(at, from, share);
        }
        std::memcpy(at, from, rest);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every line of the file, as lumivex-cli reads them (a CR before the LF dropped).
std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void FadeLines(benchmark::State& state, const std::vector<std::string>& lines) {
    const auto parsed = lumivex::cli::ParseArguments({"fade"});  // the command's defaults
    const lumivex::cli::FadeCommandOptions options =
        parsed.options && parsed.options->fade ? *parsed.options->fade
                                               : lumivex::cli::FadeCommandOptions{};
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            const std::string markup = lumivex::cli::FadedLine(options, line).markup;
            bytes += markup.size();
            benchmark::DoNotOptimize(markup.data());
        }
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["output_bytes"] =
        static_cast<double>(bytes) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void FormatLine(benchmark::State& state, std::string_view sample, const char* format,
                lumivex::TextEncoding encoding) {
    const auto parsed = lumivex::cli::ParseArguments({"fade", "--format", format});
    const lumivex::cli::FadeCommandOptions options = *parsed.options->fade;
    const std::string text = lumivex::bench::TextOf(sample, 128);
    const lumivex::Dialect dialect = *lumivex::DialectNamed(format);
    lumivex::StyledLine line;
    std::string written;
    for (auto _ : state) {
        lumivex::cli::StyledFadeLine(options, text, line, encoding);
        written.clear();
        lumivex::WriterOf(dialect).write(line, written);
        benchmark::DoNotOptimize(written.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void RegisterLineBenchmarks() {
    using lumivex::TextEncoding;
    for (const char* format : {"html", "irc", "minecraft", "discord", "ansi"}) {
        const std::string at = std::string("/") + format;
        benchmark::RegisterBenchmark(("Lines/byte/ascii" + at).c_str(), FormatLine,
                                     lumivex::bench::kAsciiSample, format,
                                     TextEncoding::kWindows1252);
        benchmark::RegisterBenchmark(("Lines/cluster/ascii" + at).c_str(), FormatLine,
                                     lumivex::bench::kAsciiSample, format, TextEncoding::kUtf8);
        benchmark::RegisterBenchmark(("Lines/cluster/mixed" + at).c_str(), FormatLine,
                                     lumivex::bench::kMixedSample, format, TextEncoding::kUtf8);
    }
}

}  // namespace

int main(int argc, char** argv) {
    lumivex::bench::MakeHeapSteady();
    static std::vector<std::string> lines;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.rfind("--lines=", 0) == 0) {
            lines = LinesOf(std::string(argument.substr(8)));
            for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];  // not Google Benchmark's
            --argc;
            break;
        }
    }
    if (!lines.empty()) {
        benchmark::RegisterBenchmark("FadeLines", FadeLines, std::cref(lines))
            ->Unit(benchmark::kMillisecond);
    }
    for (const FadeCase& fade : kFades) {
        for (const std::int64_t length : kLengths) {
            const std::string name = std::string(fade.name) + "/";
            benchmark::RegisterBenchmark((name + "fade").c_str(), Fade, fade.build)->Arg(length);
            benchmark::RegisterBenchmark((name + "copy").c_str(), CopyOutputBytes, fade.build)
                ->Arg(length);
        }
    }
    lumivex::bench::RegisterDialectBenchmarks();
    RegisterLineBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
