// lumivex-cli: the command-line door to the fades and to the client operations, for
// people and for scripts. Exit statuses: common/exit_status.h.
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "common/exit_status.h"
#include "fades/fade_commands.h"
#include "lumivex_version.h"
#include "run_client_command.h"
#ifdef _WIN32
#include "common/client_text.h"
#include "fades/fade_options.h"
#include "fades/input_lines.h"
#include "platform/program_arguments.h"
#endif

using namespace lumivex::cli;

namespace {

// The arguments in the encoding the tool reads them in. On Windows they are taken as the
// system keeps them (UTF-16), never through the ANSI code page, which would turn a
// character it cannot hold into "?" without a word; nullopt after saying why.
std::optional<std::vector<std::string>> Arguments(int argc, char** argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    std::string error;
    auto arguments = ArgumentsForParser(lumivex::Utf8ProgramArguments(), error);
    if (!arguments) std::fprintf(stderr, "lumivex-cli: %s\n", error.c_str());
    return arguments;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

#ifdef _WIN32
// A fade or announcement for any chat but the client's takes its text in UTF-8, so the
// text argument stays as the system gave it (UTF-16 to UTF-8), emoji and all; the client's
// own format, and the client commands, take Windows-1252 (Arguments above). The input on
// standard input is read as before.
std::optional<ParseResult> ParsedWithUtf8Text() {
    ParseResult parsed = ParseArguments(lumivex::Utf8ProgramArguments());
    if (!parsed.options || !parsed.options->fade) return std::nullopt;
    FadeCommandOptions& fade = *parsed.options->fade;
    const bool fades_text =
        fade.command == FadeCommand::kFade || fade.command == FadeCommand::kAnnounce;
    std::string format = fade.format;
    for (char& c : format) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!fades_text || format == "chat" || !fade.text || fade.encoding || fade.input_encoding) {
        return std::nullopt;
    }
    fade.input_encoding = InputEncoding::kUtf8;  // for the text argument alone
    return parsed;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    lumivex::ReadStandardInputAsBytes();  // a Ctrl-Z in a piped file must not end it
#endif
#ifdef _WIN32
    std::optional<ParseResult> utf8_text = ParsedWithUtf8Text();
#else
    std::optional<ParseResult> utf8_text;
#endif
    std::optional<std::vector<std::string>> arguments;
    if (!utf8_text) {
        arguments = Arguments(argc, argv);
        if (!arguments) return kBadUsage;
    }
    const ParseResult parsed = utf8_text ? std::move(*utf8_text) : ParseArguments(*arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "lumivex-cli: %s\n", parsed.error.c_str());
        if (!parsed.usage.empty()) std::fputs(("\n" + parsed.usage).c_str(), stderr);
        return kBadUsage;
    }
    const Options& options = *parsed.options;
    if (options.version) {
        std::printf("lumivex-cli %s\n", LUMIVEX_VERSION_TEXT);
        return kDone;
    }
    if (options.help) {
        std::fputs(parsed.help.c_str(), stdout);
        return kDone;
    }
    if (options.fade) return RunFadeCommand(*options.fade);
    if (options.client) return RunClientCommand(*options.client);
    return kBadUsage;
}
