// How each operation's cost grows with the text: every fade builder and every text
// operation of the catalog on texts of 1K to 1M characters, with Google Benchmark's fit
// of the growth (O(1), O(lg N), O(N), O(N lg N), O(N^2) or O(N^3), whichever fits best).
//
// Beside every operation runs the copy of its own output (the same allocation and bytes
// written, nothing else), so the report can tell the growth of the operation from that of
// the memory system: a copy of 21 MB pays for fresh pages and missed caches that a copy of
// 21 KB does not, and an operation that writes as much pays the same.
//
//   <operation>/run/N    the operation on N characters
//   <operation>/copy/N   a copy of its output for N characters
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fade/announcement_fade.h"
#include "fade/four_color_fade.h"
#include "fade/library/fixed_count_fades.h"
#include "fade/library/in_memory_rich_text_box.h"
#include "fade/library/many_color_fade.h"
#include "fade/library/palette_fades.h"
#include "fade/library/preset_fades.h"
#include "fade/library/replace_all_exact.h"
#include "fade/library/rich_text_markup.h"
#include "fade/library/two_tone_fades.h"
#include "support/sample_texts.h"
#include "text/text_operations.h"
#include "steady_heap.h"


namespace {

using lumivex::ColorValue;
using lumivex::test_support::MarkupText;
using lumivex::test_support::PlainText;

struct Case {
    std::string name;
    std::string (*input)(std::size_t length);
    std::function<std::string(const std::string&)> run;
};

std::string Markup(std::optional<lumivex::DeliverableLine> line) {
    return line ? std::move(line->markup) : std::string();
}

// One case per way of building: preset rows share one loop (row 1 ramps straight, row 57
// folds), as do the palettes and the two-tone rows (row 7 also writes a header).
std::vector<Case> AllCases() {
    using namespace lumivex;
    static constexpr std::array<ColorValue, 7> kSeven = {0x3300FF, 0x0099FF, 0x33CC33, 0xFF6633,
                                                        0xCC00CC, 0x00FFFF, 0xFFFFFF};
    static constexpr ColorValue c[10] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000,
                                         0x808080, 0x3366FF, 0xFF0033, 0x33CC33, 0xFF9900};
    std::vector<Case> cases = {
        {"FadeFourColors", PlainText,
         [](const std::string& t) { return FadeFourColors(c[0], c[1], c[2], c[3], t, false); }},
        {"FadeFourColors wavy", PlainText,
         [](const std::string& t) { return FadeFourColors(c[0], c[1], c[2], c[3], t, true); }},
        {"AnnouncementMarkup", PlainText, [](const std::string& t) { return AnnouncementMarkup(t); }},
        {"FadeManyColors 7 wavy", PlainText,
         [](const std::string& t) { return FadeManyColors(7, kSeven, t, true); }},
        {"FadeManyColors 1", PlainText,
         [](const std::string& t) { return FadeManyColors(1, kSeven, t, false); }},
        {"FadeTwoColors", PlainText,
         [](const std::string& t) { return FadeTwoColors(c[0], c[1], t, false); }},
        {"FadeThreeColors", PlainText,
         [](const std::string& t) { return FadeThreeColors(c[0], c[1], c[2], t, true); }},
        {"FadeFiveColors", PlainText,
         [](const std::string& t) { return FadeFiveColors(c[0], c[1], c[2], c[3], c[4], t, false); }},
        {"FadeTenColors", PlainText,
         [](const std::string& t) {
             return FadeTenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], t,
                                  false);
         }},
        {"preset row 1", PlainText, [](const std::string& t) { return Markup(BuildPresetFade(1, t)); }},
        {"preset row 57", PlainText,
         [](const std::string& t) { return Markup(BuildPresetFade(57, t)); }},
        {"palette blue", PlainText,
         [](const std::string& t) { return BuildPaletteFade(Palette::kBlue, t); }},
        {"two-tone row 6", PlainText,
         [](const std::string& t) { return Markup(BuildTwoToneFade(6, t)); }},
        {"two-tone row 7", PlainText,
         [](const std::string& t) { return Markup(BuildTwoToneFade(7, t)); }},
        {"BuildWavyText", PlainText, [](const std::string& t) { return BuildWavyText(t); }},
        {"ReplaceAllExact", PlainText,
         [](const std::string& t) { return ReplaceAllExact(t, "a", "<b>a</b>"); }},
        {"MarkupToRichText", MarkupText,
         [](const std::string& t) {
             InMemoryRichTextBox box;
             MarkupToRichText(box, t);
             return box.Text();
         }},
    };
    for (const TextOperation& operation : TextOperations()) {
        cases.push_back({"text " + std::string(operation.name), PlainText,
                         [&operation](const std::string& t) {
                             static const std::vector<std::string> arguments = {"a", "aa"};
                             return operation.run(t, arguments);
                         }});
    }
    return cases;
}

void Run(benchmark::State& state, const Case& c) {
    const std::string text = c.input(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string out = c.run(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetComplexityN(state.range(0));
}

// The operation's output written again in one-character shares of its size: the same
// allocation and bytes as the operation, without its work.
void CopyOutput(benchmark::State& state, const Case& c) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::string ready = c.run(c.input(length));
    const std::size_t share = std::max<std::size_t>(ready.size() / length, 1);
    for (auto _ : state) {
        std::string out;
        out.resize(ready.size());
        for (std::size_t at = 0; at < ready.size(); at += share) {
            std::memcpy(out.data() + at, ready.data() + at, std::min(share, ready.size() - at));
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    lumivex::bench::MakeHeapSteady();
    static const std::vector<Case> cases = AllCases();
    for (const Case& c : cases) {
        for (const auto& [kind, function] :
             {std::pair{"run", &Run}, std::pair{"copy", &CopyOutput}}) {
            benchmark::RegisterBenchmark((c.name + "/" + kind).c_str(), function, std::cref(c))
                ->RangeMultiplier(4)
                ->Range(1 << 10, 1 << 20)
                ->Complexity(benchmark::oN);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
