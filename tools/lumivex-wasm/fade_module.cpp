// The fade commands for JavaScript: a command's words (as the command line takes them,
// the text last) in, what the command line would print out. The parse, the checks and
// the line path are the command line's own, so the messages are too.
#include <emscripten/bind.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "command_parse.h"
#include "common/terminal_text.h"
#include "fade/writers/chat_count.h"
#include "fade/writers/nearest_color.h"
#include "fades/fade_command_line.h"
#include "fades/fade_line.h"

namespace lumivex::cli {
namespace {

// A run of characters that look alike in the line as its chat shows it: the text (UTF-8),
// its colour (0xRRGGBB, or -1: the chat's own) and its style bits (fade/styled_line.h).
struct LookRun {
    std::string text;
    int color = -1;
    int style = 0;
};

// What one run printed (with the looks when asked for): on standard output (the lines, each ending in a line feed) and
// on standard error (the notes), or the message it stopped with.
struct FadeRun {
    bool ok = false;
    std::string output;
    std::string error;
    std::string help;
    std::vector<std::string> notes;
    std::vector<LookRun> looks;     // the line as its chat shows it
    double length = 0;              // the longest line written, in its chat's unit
    std::string unit;               // that unit's name ("UTF-16 code units", ...)
};

// What a chat shows of a line's looks: the palette its colours are drawn from (empty: any
// colour) and the styles it shows, as its writer writes them.
struct ShownLooks {
    std::span<const Rgb> palette;
    CharacterStyle styles = static_cast<CharacterStyle>(~kUncoloured);
};

ShownLooks ShownBy(Dialect dialect) {
    switch (dialect) {
        case Dialect::kIrc: return {IrcColors()};
        case Dialect::kAnsi256: return {XtermColors()};
        case Dialect::kDiscord: return {DiscordColors(), kBold | kUnderline};
        default: return {};
    }
}

std::vector<LookRun> RunsOf(const StyledLine& line, Dialect dialect) {
    const ShownLooks shown = ShownBy(dialect);
    std::optional<NearestColor> nearest;
    if (!shown.palette.empty()) nearest.emplace(shown.palette);
    std::vector<LookRun> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        Rgb rgb = line.colors[i];
        if (nearest) rgb = shown.palette[nearest->IndexOf(rgb)];
        const int color = (line.styles[i] & kUncoloured) ? -1 : static_cast<int>(rgb);
        const int style = line.styles[i] & shown.styles;
        if (runs.empty() || runs.back().color != color || runs.back().style != style) {
            runs.push_back(LookRun{{}, color, style});
        }
        runs.back().text.push_back(line.text[i]);
    }
    if (line.encoding == TextEncoding::kWindows1252) {
        for (LookRun& run : runs) {
            std::string utf8;
            AppendForTerminal(run.text, Encoding::kUtf8, utf8);
            run.text = std::move(utf8);
        }
    }
    return runs;
}

FadeRun Refused(std::string message) {
    FadeRun run;
    run.error = std::move(message);
    return run;
}

FadeRun RunFadeWords(const std::vector<std::string>& words, bool want_looks) {
    std::optional<FadeCommandOptions> chosen;
    const CommandParse parsed = ParseCommands(words, [&chosen](CLI::App& app, ParseState& state) {
        AddFadeCommands(app, state,
                        [&chosen](FadeCommandOptions options) { chosen = std::move(options); });
    });
    if (!parsed.help.empty()) {
        FadeRun run;
        run.ok = true;
        run.help = parsed.help;
        return run;
    }
    if (!parsed.chosen) return Refused(parsed.error);
    const FadeCommandOptions& options = *chosen;
    if (options.command != FadeCommand::kFade && options.command != FadeCommand::kAnnounce) {
        return Refused(parsed.words + " is not offered here: fade and announce are");
    }
    if (!options.text) return Refused("give the text to fade");
    // A page has no terminal: the text comes and goes as UTF-8, "ansi" is 24-bit.
    LineFader fader(options,
                    SetupOfRun(options, Encoding::kUtf8, ColorDepth::kTrueColor, want_looks),
                    FadeLineBuilder(options, options.command == FadeCommand::kAnnounce));
    FadeRun run;
    run.ok = fader.Fade(*options.text, 1, run.output);
    run.notes = fader.TakeNotes();  // said before the line, or before its refusal
    if (!run.ok) {
        run.output.clear();
        run.error = fader.error();
        return run;
    }
    run.output.push_back('\n');
    const PrintedLine& printed = fader.printed();
    if (printed.looks) run.looks = RunsOf(*printed.looks, fader.dialect());
    // Counted as the budget counts them: in the chat's unit, IRC's relay included.
    const Dialect dialect = fader.dialect();
    const TextEncoding encoding = TextEncodingOf(dialect);
    const auto lines = printed.pieces.empty() ? std::vector<std::string>{printed.text}
                                              : printed.pieces;
    for (const std::string& line : lines) {
        const std::size_t length = ChatLength(line, encoding, dialect, options.budget.irc);
        run.length = std::max(run.length, static_cast<double>(length));
    }
    run.unit = LengthUnitName(LengthUnitOf(dialect));
    return run;
}

}  // namespace
}  // namespace lumivex::cli

EMSCRIPTEN_BINDINGS(lumivex_fade) {
    using lumivex::cli::FadeRun;
    using lumivex::cli::LookRun;
    emscripten::register_vector<std::string>("Words");
    emscripten::value_object<LookRun>("LookRun")
        .field("text", &LookRun::text)
        .field("color", &LookRun::color)
        .field("style", &LookRun::style);
    emscripten::register_vector<LookRun>("LookRuns");
    emscripten::value_object<FadeRun>("FadeRun")
        .field("ok", &FadeRun::ok)
        .field("output", &FadeRun::output)
        .field("error", &FadeRun::error)
        .field("help", &FadeRun::help)
        .field("notes", &FadeRun::notes)
        .field("looks", &FadeRun::looks)
        .field("length", &FadeRun::length)
        .field("unit", &FadeRun::unit);
    emscripten::function("runFadeWords", &lumivex::cli::RunFadeWords);
}
