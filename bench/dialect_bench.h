#pragma once
// Every dialect's writer at 1M characters beside a memcpy of its own output: the cost of
// writing a chat's colour language over the cheapest way to produce the same bytes.
//
//   Dialect/<name>/write       the writer over a ready styled line (the four-colour
//                              fade of N characters), into a string that is already warm;
//   Dialect/<name>/fade+write  the styled fade and the writer together, as fade --format;
//   Dialect/<name>/memcpy      memcpy of that writer's output into a warm buffer.
//   Dialect/<name>/write-every-char and memcpy-every-char: the same over the blue
//                              palette's line, whose colour changes at every character,
//                              so that no runs merge;
//   Dialect/chat-fade/...      today's chat fade (FadeFourColors) beside a memcpy of its
//                              output, measured the same way;
//   Dialect/styled-line/memcpy memcpy of the styled line itself (its characters, colours
//                              and styles, 6 bytes a character) into a warm copy: what
//                              every writer must at least read, whatever it writes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "fade/four_color_fade.h"
#include "fade/library/styled_fades.h"
#include "fade/styled_fade.h"
#include "fade/writers/dialect.h"

namespace lumivex::bench {

inline constexpr std::int64_t kDialectLength = 1048576;

inline std::string DialectSampleText(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

inline StyledLine DialectSampleLine(std::size_t length) {
    return StyledFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, DialectSampleText(length),
                            false);
}

// The palette's line: eighteen colours in turn, a new one at every character.
inline StyledLine EveryCharacterLine(std::size_t length) {
    return StyledPaletteFade(Palette::kBlue, DialectSampleText(length));
}

inline void WriteLineOf(benchmark::State& state, Dialect dialect, const StyledLine& line) {
    std::string out;
    WriterOf(dialect).write(line, out);  // warms the buffer
    for (auto _ : state) {
        out.clear();
        WriterOf(dialect).write(line, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["output_bytes"] = static_cast<double>(out.size());
}

inline void WriteDialect(benchmark::State& state, Dialect dialect) {
    WriteLineOf(state, dialect, DialectSampleLine(static_cast<std::size_t>(state.range(0))));
}

inline void WriteDialectEveryCharacter(benchmark::State& state, Dialect dialect) {
    WriteLineOf(state, dialect, EveryCharacterLine(static_cast<std::size_t>(state.range(0))));
}

inline void FadeAndWriteDialect(benchmark::State& state, Dialect dialect) {
    const std::string text = DialectSampleText(static_cast<std::size_t>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        out.clear();
        WriterOf(dialect).write(
            StyledFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, text, false), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

inline void CopyBytes(benchmark::State& state, const std::string& ready) {
    std::string out(ready.size(), '\0');  // warm: written once before timing
    std::memcpy(out.data(), ready.data(), ready.size());
    for (auto _ : state) {
        std::memcpy(out.data(), ready.data(), ready.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["output_bytes"] = static_cast<double>(ready.size());
}

inline void MemcpyDialectOutput(benchmark::State& state, Dialect dialect) {
    CopyBytes(state, WriteLine(DialectSampleLine(static_cast<std::size_t>(state.range(0))), dialect));
}

inline void MemcpyEveryCharacterOutput(benchmark::State& state, Dialect dialect) {
    CopyBytes(state, WriteLine(EveryCharacterLine(static_cast<std::size_t>(state.range(0))), dialect));
}

inline void MemcpyStyledLine(benchmark::State& state) {
    const StyledLine line = DialectSampleLine(static_cast<std::size_t>(state.range(0)));
    StyledLine copy = line;  // warm: written once before timing
    const std::size_t n = line.size();
    for (auto _ : state) {
        std::memcpy(copy.text.data(), line.text.data(), n);
        std::memcpy(copy.colors.data(), line.colors.data(), n * sizeof(Rgb));
        std::memcpy(copy.styles.data(), line.styles.data(), n * sizeof(CharacterStyle));
        benchmark::DoNotOptimize(copy.text.data());
        benchmark::DoNotOptimize(copy.colors.data());
        benchmark::DoNotOptimize(copy.styles.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["output_bytes"] =
        static_cast<double>(n * (1 + sizeof(Rgb) + sizeof(CharacterStyle)));
}

inline void ChatFade(benchmark::State& state) {
    const std::string text = DialectSampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string out = FadeFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, text, false);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

inline void MemcpyChatFadeOutput(benchmark::State& state) {
    CopyBytes(state, FadeFourColors(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF,
                                    DialectSampleText(static_cast<std::size_t>(state.range(0))),
                                    false));
}

// Registers them side by side, each dialect's three before the next dialect's.
inline void RegisterDialectBenchmarks() {
    benchmark::RegisterBenchmark("Dialect/chat-fade/fade", ChatFade)->Arg(kDialectLength);
    benchmark::RegisterBenchmark("Dialect/chat-fade/memcpy", MemcpyChatFadeOutput)
        ->Arg(kDialectLength);
    benchmark::RegisterBenchmark("Dialect/styled-line/memcpy", MemcpyStyledLine)
        ->Arg(kDialectLength);
    for (const DialectWriter& writer : DialectWriters()) {
        const std::string name = "Dialect/" + std::string(writer.name) + "/";
        benchmark::RegisterBenchmark((name + "write").c_str(), WriteDialect, writer.dialect)
            ->Arg(kDialectLength);
        benchmark::RegisterBenchmark((name + "fade+write").c_str(), FadeAndWriteDialect,
                                     writer.dialect)
            ->Arg(kDialectLength);
        benchmark::RegisterBenchmark((name + "memcpy").c_str(), MemcpyDialectOutput, writer.dialect)
            ->Arg(kDialectLength);
        benchmark::RegisterBenchmark((name + "write-every-char").c_str(),
                                     WriteDialectEveryCharacter, writer.dialect)
            ->Arg(kDialectLength);
        benchmark::RegisterBenchmark((name + "memcpy-every-char").c_str(),
                                     MemcpyEveryCharacterOutput, writer.dialect)
            ->Arg(kDialectLength);
    }
}

}  // namespace lumivex::bench
