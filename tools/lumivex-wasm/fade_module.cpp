// The fade commands for JavaScript: a command's words (as the command line takes them,
// the text last) in, what the command line would print out. The parse, the checks and
// the line path are the command line's own, so the messages are too.
#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <vector>

#include "common/command_parse.h"
#include "fades/fade_command_line.h"
#include "fades/fade_line.h"

namespace lumivex::cli {
namespace {

// What one run printed: on standard output (the lines, each ending in a line feed) and
// on standard error (the notes), or the message it stopped with.
struct FadeRun {
    bool ok = false;
    std::string output;
    std::string error;
    std::string help;
    std::vector<std::string> notes;
};

FadeRun Refused(std::string message) {
    FadeRun run;
    run.error = std::move(message);
    return run;
}

FadeRun RunFadeWords(const std::vector<std::string>& words) {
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
    if (!parsed.chosen)
        return Refused(parsed.error);
    const FadeCommandOptions& options = *chosen;
    if (options.command != FadeCommand::kFade && options.command != FadeCommand::kAnnounce) {
        return Refused(parsed.words + " is not offered here: fade and announce are");
    }
    if (!options.text)
        return Refused("give the text to fade");
    // A page has no terminal: the text comes and goes as UTF-8, "ansi" is 24-bit.
    LineFader fader(options, SetupOfRun(options, Encoding::kUtf8, ColorDepth::kTrueColor, false),
                    FadeLineBuilder(options, options.command == FadeCommand::kAnnounce));
    FadeRun run;
    run.ok = fader.Fade(*options.text, 1, run.output);
    run.notes = fader.TakeNotes();
    if (!run.ok)
        return Refused(fader.error());
    run.output.push_back('\n');
    return run;
}

}  // namespace
}  // namespace lumivex::cli

EMSCRIPTEN_BINDINGS(lumivex_fade) {
    using lumivex::cli::FadeRun;
    emscripten::register_vector<std::string>("Words");
    emscripten::value_object<FadeRun>("FadeRun")
        .field("ok", &FadeRun::ok)
        .field("output", &FadeRun::output)
        .field("error", &FadeRun::error)
        .field("help", &FadeRun::help)
        .field("notes", &FadeRun::notes);
    emscripten::function("runFadeWords", &lumivex::cli::RunFadeWords);
}
