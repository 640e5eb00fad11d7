// The length budget beside the writing it checks, per line of a log: what counting a line
// in its chat's unit, widening it and splitting it cost over writing it alone.
//
//   Budget/<text>/<format>/write     the writer alone over a faded line of 128 bytes
//   Budget/<text>/<format>/fits      the same within a budget it fits (written and counted)
//   Budget/<text>/<format>/widen     within a budget it fits only widened
//   Budget/<text>/<format>/split     cut to lines that fit, with --split
//   Count/<text>/<unit>              counting a written line alone, in bytes per second
//
// <text>: ASCII, or mixed scripts and emoji (UTF-8, a colour per cluster, as the fades
// give them for every chat but the chat client's).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "fade/writers/budget.h"
#include "fade/writers/chat_count.h"
#include "fade/writers/split.h"
#include "support/utf8_styled_lines.h"

namespace {

using lumivex::Dialect;
using lumivex::LengthBudget;
using lumivex::StyledLine;

constexpr std::string_view kAscii =
    "The quick brown fox jumps over the lazy dog; meet at 10:30 in room #4 (bring snacks)! ";

std::string Repeated(std::string_view sample, std::size_t bytes) {
    std::string text;
    while (text.size() + sample.size() <= bytes) text += sample;
    return text.empty() ? std::string(sample) : text;
}

StyledLine LineOf(bool mixed) {
    return lumivex::test_support::Utf8Fade(
        mixed ? Repeated(lumivex::test_support::kMixedScripts + " ", 128)
              : std::string(kAscii) + std::string(kAscii.substr(0, 128 - kAscii.size())));
}

std::size_t WholeLength(const StyledLine& line, Dialect dialect) {
    return lumivex::ChatLength(lumivex::WriteLine(line, dialect), line.encoding, dialect,
                               lumivex::IrcRelay{});
}

enum class Work { kWrite, kFits, kWiden, kSplit };

void Budget(benchmark::State& state, bool mixed, Dialect dialect, Work work) {
    const StyledLine line = LineOf(mixed);
    const std::size_t whole = WholeLength(line, dialect);
    // Fits: the whole line; widen: two thirds of it; split: a third.
    LengthBudget budget;
    budget.max_length = work == Work::kFits ? whole : work == Work::kWiden ? whole * 2 / 3 : whole / 3;
    std::string out;
    for (auto _ : state) {
        switch (work) {
            case Work::kWrite:
                out.clear();
                lumivex::WriterOf(dialect).write(line, out);
                benchmark::DoNotOptimize(out.data());
                break;
            case Work::kFits:
            case Work::kWiden:
                benchmark::DoNotOptimize(lumivex::WriteWithinBudget(line, dialect, budget));
                break;
            case Work::kSplit:
                benchmark::DoNotOptimize(lumivex::SplitWithinBudget(line, dialect, budget));
                break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

void Count(benchmark::State& state, bool mixed, lumivex::LengthUnit unit) {
    const StyledLine line = LineOf(mixed);
    const std::string written = lumivex::WriteLine(line, Dialect::kHtml);
    for (auto _ : state) {
        switch (unit) {
            case lumivex::LengthUnit::kUtf16CodeUnits:
                benchmark::DoNotOptimize(lumivex::CountUtf16CodeUnits(written, line.encoding));
                break;
            case lumivex::LengthUnit::kIrcBytes:
                benchmark::DoNotOptimize(lumivex::CountUtf8Bytes(written, line.encoding));
                break;
            default:
                benchmark::DoNotOptimize(lumivex::CountCodePoints(written, line.encoding));
                break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written.size()));
}

void RegisterBudgetBenchmarks() {
    const struct {
        const char* name;
        Work work;
    } works[] = {{"write", Work::kWrite}, {"fits", Work::kFits}, {"widen", Work::kWiden},
                 {"split", Work::kSplit}};
    for (const bool mixed : {false, true}) {
        const std::string text = mixed ? "mixed" : "ascii";
        for (const Dialect dialect : {Dialect::kMinecraft, Dialect::kDiscord, Dialect::kIrc}) {
            for (const auto& work : works) {
                benchmark::RegisterBenchmark(
                    ("Budget/" + text + "/" + std::string(lumivex::WriterOf(dialect).name) + "/" +
                     work.name)
                        .c_str(),
                    Budget, mixed, dialect, work.work);
            }
        }
        for (const auto unit : {lumivex::LengthUnit::kCodePoints,
                                lumivex::LengthUnit::kUtf16CodeUnits,
                                lumivex::LengthUnit::kIrcBytes}) {
            benchmark::RegisterBenchmark(
                ("Count/" + text + "/" + std::string(lumivex::LengthUnitName(unit))).c_str(),
                Count, mixed, unit);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterBudgetBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
