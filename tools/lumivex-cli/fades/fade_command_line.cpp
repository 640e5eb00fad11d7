// The command line of the fade commands.
#include "fades/fade_command_line.h"

#include <cstddef>
#include <string>

#include "common/exit_status.h"
#include "fades/fade_arguments.h"
#include "fades/fade_help.h"
#include "fades/format_options.h"

namespace lumivex::cli {
namespace {

std::optional<std::vector<ColorValue>> ParseColorList(const std::string& list,
                                                      std::string& error) {
    std::vector<ColorValue> colors;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string item =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto color = ParseChatColor(item);
        if (!color) {
            error = "bad colour \"" + item + "\": expected six hex digits RRGGBB, e.g. FF0033";
            return std::nullopt;
        }
        colors.push_back(*color);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return colors;
}

Style StyleNamed(const std::string& name) {
    if (name == "bold") return Style::kBold;
    if (name == "italic") return Style::kItalic;
    if (name == "underline") return Style::kUnderline;
    if (name == "strike") return Style::kStrike;
    return Style::kNormal;
}

ShowMode ShowNamed(const std::string& name) {
    if (name.empty() || name == "never") return ShowMode::kNever;
    return name == "always" ? ShowMode::kAlways : ShowMode::kAuto;
}

void AddShowOption(CLI::App& command, FadeArguments& arguments) {
    // Given alone, --show is read as --show=auto (see ShowAlone).
    command.add_option("--show", arguments.show,
                       "also draw the line in the terminal as the room shows it: --show (when "
                       "standard output is a terminal), --show=always, --show=never")
        ->type_name("[=WHEN]")
        ->check(CLI::IsMember({"auto", "always", "never"}).description(""));
}

void AddHtmlOption(CLI::App& command, FadeArguments& arguments) {
    command.add_option("--html", arguments.options.html_path,
                       "also write a page that shows every line rendered")
        ->type_name("FILE");
}

// People write --bold for --style bold: it is taken, to be pointed to the option.
void AddStyleHints(CLI::App& command, FadeArguments& arguments) {
    for (const char* name : {"bold", "italic", "underline", "strike"}) {
        command
            .add_flag_callback("--" + std::string(name),
                               [&arguments, name] { arguments.style_flag = name; })
            ->group("");  // not listed in --help
    }
}

void AddFadeOptions(CLI::App& command, FadeArguments& arguments) {
    command.add_option("--colors,--colours", arguments.colors,
                       "one or more colours, six hex digits each, red first (FF0033 or "
                       "#FF0033); the characters run from the first to the last. "
                       "Default: FF0033,FF9900,33CC33,3366FF")
        ->type_name("C1,C2,...");
    command.add_flag("--wavy", arguments.options.wavy,
                     "lift and lower the characters in turn with <sup>/<sub> tags");
    command.add_option("--preset", arguments.preset, "one of the 63 preset colour runs (1 to 63)")
        ->type_name("N")
        ->check(CLI::Range(1, 63).description(""));
    command.add_option("--palette", arguments.palette,
                       "an 18-colour wave: yellow, red, grey, blue or green")
        ->type_name("NAME")
        ->check(CLI::IsMember({"yellow", "red", "grey", "blue", "green"}).description(""));
    command.add_option("--two-tone", arguments.two_tone,
                       "one of the seven two-tone patterns (1 to 7)")
        ->type_name("N")
        ->check(CLI::Range(1, 7).description(""));
    command.add_flag("--wavy-text", arguments.wavy_text,
                     "the sup/sub wave alone, without colours");
    command.add_option("--style", arguments.style,
                       "wrap the line in the style's tags, as the main window does: normal, "
                       "bold, italic, underline or strike")
        ->type_name("NAME")
        ->check(CLI::IsMember({"normal", "bold", "italic", "underline", "strike"})
                    .description(""));
    AddStyleHints(command, arguments);
}

void AddEndsOption(CLI::App& command, FadeArguments& arguments) {
    command.add_option("--ends", arguments.ends,
                       "where the fade's ends fall, in every format but chat: exact (the "
                       "default: the first character is the first colour, the last the last) "
                       "or classic (the chat client's rule: character k of n at k/n, the "
                       "first one step past the first colour); chat is always classic")
        ->type_name("WHICH")
        ->check(CLI::IsMember({"exact", "classic"}).description(""));
}

void AddTabSizeOption(CLI::App& command, FadeArguments& arguments) {
    command.add_option("--tab-size", arguments.options.tab_size,
                       "tabs in the text become spaces up to the next multiple of N (default: "
                       "8); other control characters are refused")
        ->type_name("N")
        ->check(CLI::Range(std::size_t{1}, std::size_t{64}).description(""));
}

// How standard input is read, apart from how the output is written.
void AddInputOptions(CLI::App& command, FadeArguments& arguments) {
    command.add_option("--input-encoding", arguments.input_encoding,
                       "how the input is encoded, apart from the output: auto (a UTF-8 "
                       "byte-order mark, else UTF-8, else it says what to give), utf-8 or "
                       "windows-1252 (default: --encoding's when given, else auto)")
        ->type_name("NAME")
        ->check(CLI::IsMember({"auto", "utf-8", "windows-1252"}).description(""));
    command.add_option("--on-bad-line", arguments.on_bad_line,
                       "a line of standard input that cannot be faded: stop there (the "
                       "default, naming the line), skip it, or keep it without colour; "
                       "skipped and kept lines are said on standard error")
        ->type_name("WHAT")
        ->check(CLI::IsMember({"stop", "skip", "keep"}).description(""));
}

void AddTextArgument(CLI::App& command, FadeArguments& arguments,
                     const std::string& description) {
    command.add_option("TEXT", arguments.positional, description)->type_name("");
}

void FillFade(CLI::App& fade, ParseState& state, FadeArguments& arguments) {
    fade.footer(std::string(kFadeDescription) + "\n\n" + kFadeFooter + "\n\n" + kFormatsHelp +
                FormatList() + kAnsiFormatNote + "\n\n" + kUnicodeNote);
    AddFadeOptions(fade, arguments);
    AddBlendOptions(fade, arguments);
    AddFormatOptions(fade, arguments);
    AddEndsOption(fade, arguments);
    AddHtmlOption(fade, arguments);
    AddEncodingOption(fade, state);
    AddShowOption(fade, arguments);
    AddTabSizeOption(fade, arguments);
    AddInputOptions(fade, arguments);
    AddTextArgument(fade, arguments, "the line to fade; none: every line of standard input");
}

void FillAnnounce(CLI::App& announce, ParseState& state, FadeArguments& arguments) {
    announce.footer(std::string(kAnnounceDescription) + "\n\nformats:\n" + FormatList() +
                    kAnsiFormatNote + "\n\n" + kUnicodeNote);
    AddFormatOptions(announce, arguments);
    AddEndsOption(announce, arguments);
    AddHtmlOption(announce, arguments);
    AddEncodingOption(announce, state);
    AddShowOption(announce, arguments);
    AddTabSizeOption(announce, arguments);
    AddInputOptions(announce, arguments);
    AddTextArgument(announce, arguments, "the line; none: every line of standard input");
}

void FillSend(CLI::App& send, ParseState& state, FadeArguments& arguments) {
    send.footer(std::string(kSendDescription) + "\n\n" + kSendFooter + "\n" + kExitStatusHelp);
    AddFadeOptions(send, arguments);
    AddBlendOptions(send, arguments);
    AddEncodingOption(send, state);
    AddTimeoutOption(send, state);
    AddTextArgument(send, arguments, "the line to send");
}

void FillText(CLI::App& text, ParseState& state, FadeArguments& arguments) {
    text.footer(std::string(kTextDescription) + "\n\n" + kTextFooter);
    text.add_flag("--list", arguments.options.list, "name the operations");
    AddHtmlOption(text, arguments);
    AddEncodingOption(text, state);
    AddShowOption(text, arguments);
    AddTabSizeOption(text, arguments);
    AddInputOptions(text, arguments);
    text.add_option("OPERATION", arguments.positional,
                    "the operation, its own arguments, then the text (none: every line of "
                    "standard input)")
        ->type_name("");
}

// The checks across options of the fade commands, after parsing.
std::string FinishFadeCommand(const ParseState& state, FadeArguments& arguments) {
    FadeCommandOptions& options = arguments.options;
    if (!arguments.style_flag.empty()) {
        return "there is no --" + arguments.style_flag + " option: write --style " +
               arguments.style_flag;
    }
    options.encoding = state.ChosenEncoding();
    if (!arguments.input_encoding.empty()) {
        options.input_encoding = InputEncodingNamed(arguments.input_encoding);
    }
    options.on_bad_line = BadLineNamed(arguments.on_bad_line).value_or(BadLine::kStop);
    options.limit = state.ChosenLimit();
    if (!arguments.colors.empty()) {
        std::string error;
        const auto colors = ParseColorList(arguments.colors, error);
        if (!colors) return error;
        options.colors = *colors;
    }
    const int fixed = (arguments.preset > 0) + (arguments.two_tone > 0) +
                      !arguments.palette.empty() + arguments.wavy_text;
    if (fixed > 1) return "choose one fade at a time";
    if (fixed == 1 && (!options.colors.empty() || options.wavy)) {
        return "--colors and --wavy go with the colour fade, not with a fixed fade";
    }
    if (arguments.preset > 0) {
        options.fade = FadeKind::kPreset;
        options.row = arguments.preset;
    } else if (arguments.two_tone > 0) {
        options.fade = FadeKind::kTwoTone;
        options.row = arguments.two_tone;
    } else if (!arguments.palette.empty()) {
        options.fade = FadeKind::kPalette;
        options.palette = arguments.palette;
    } else if (arguments.wavy_text) {
        options.fade = FadeKind::kWavyText;
    }
    if (options.colors.empty()) options.colors = DefaultColors();
    options.style = StyleNamed(arguments.style);
    options.show = ShowNamed(arguments.show);
    if (std::string error = FinishFormatOptions(arguments); !error.empty()) return error;
    if (!arguments.ends.empty()) {
        options.ends = arguments.ends == "exact" ? FadeEnds::kExact : FadeEnds::kClassic;
        if (options.ends == FadeEnds::kExact && options.format == "chat") {
            return "--ends exact goes with the other formats: the chat format keeps the chat "
                   "client's own rule (classic)";
        }
    }

    std::vector<std::string>& positional = arguments.positional;
    if (options.command == FadeCommand::kText) {
        if (options.list) return {};
        if (positional.empty()) return "text needs an operation (try: lumivex-cli text --list)";
        options.text_operation = positional.front();
        positional.erase(positional.begin());
        options.text_arguments = positional;  // the operation decides which one is the text
        return {};
    }
    if (positional.size() > 1) {
        return "give the text as one argument (quote it), or none to read standard input";
    }
    if (positional.size() == 1) options.text = positional.front();
    if (options.command == FadeCommand::kSend && !options.text) {
        return "send needs the TEXT to send";
    }
    return {};
}

}  // namespace

void AddFadeCommands(CLI::App& app, ParseState& state,
                     const RequestSink<FadeCommandOptions>& chosen) {
    struct Command {
        const char* name;
        const char* description;
        FadeCommand command;
        void (*fill)(CLI::App&, ParseState&, FadeArguments&);
    };
    for (const Command& command : {
             Command{"fade", "print a faded line (or fade every line of standard input)",
                     FadeCommand::kFade, FillFade},
             Command{"announce", "print the announcement markup of a line",
                     FadeCommand::kAnnounce, FillAnnounce},
             Command{"send", "fade a line and send it into the chat room", FadeCommand::kSend,
                     FillSend},
             Command{"text", "restyle text (text --list names the operations)",
                     FadeCommand::kText, FillText},
         }) {
        CLI::App* added = app.add_subcommand(command.name, command.description);
        added->group("Fade commands");
        if (!state.Wants(command.name)) continue;
        FadeArguments& arguments = state.Keep<FadeArguments>();
        arguments.options.command = command.command;
        command.fill(*added, state, arguments);
        state.finish[added] = [&state, &arguments, chosen] {
            if (std::string error = FinishFadeCommand(state, arguments); !error.empty()) {
                return error;
            }
            chosen(arguments.options);
            return std::string();
        };
    }
}

void ShowAlone(std::vector<std::string>& arguments) {
    for (std::string& argument : arguments) {
        if (argument == "--") return;
        if (argument == "--show") argument = "--show=auto";
    }
}

}  // namespace lumivex::cli
