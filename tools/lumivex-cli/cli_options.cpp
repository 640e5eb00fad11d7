#include "cli_options.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "command_tree.h"
#include "exit_status.h"
#include "format_options.h"
#include "help_texts.h"

namespace lumivex::cli {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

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

// --- the fade commands ------------------------------------------------------------------

void AddShowOption(CLI::App& command, ParseState& state) {
    // Given alone, --show is read as --show=auto (see ShowAlone), so that in "--show hello"
    // the word stays the text.
    command.add_option("--show", state.show,
                       "also draw the line in the terminal as the room shows it: --show (when "
                       "standard output is a terminal), --show=always, --show=never")
        ->type_name("[=WHEN]")
        ->check(CLI::IsMember({"auto", "always", "never"}).description(""));
}

// "--show" with no "=" is "--show=auto"; after "--" every argument is text.
void ShowAlone(std::vector<std::string>& arguments) {
    for (std::string& argument : arguments) {
        if (argument == "--") return;
        if (argument == "--show") argument = "--show=auto";
    }
}

void AddHtmlOption(CLI::App& command, ParseState& state) {
    command.add_option("--html", state.options.html_path,
                       "also write a page that shows every line rendered")
        ->type_name("FILE");
}

void AddFadeOptions(CLI::App& command, ParseState& state) {
    command.add_option("--colors,--colours", state.colors,
                       "one or more colours, six hex digits each, red first (FF0033 or "
                       "#FF0033); the characters run from the first to the last. "
                       "Default: FF0033,FF9900,33CC33,3366FF")
        ->type_name("C1,C2,...");
    command.add_flag("--wavy", state.options.wavy,
                     "lift and lower the characters in turn with <sup>/<sub> tags");
    command.add_option("--preset", state.preset, "one of the 63 preset colour runs (1 to 63)")
        ->type_name("N")
        ->check(CLI::Range(1, 63).description(""));
    command.add_option("--palette", state.palette,
                       "an 18-colour wave: yellow, red, grey, blue or green")
        ->type_name("NAME")
        ->check(CLI::IsMember({"yellow", "red", "grey", "blue", "green"}).description(""));
    command.add_option("--two-tone", state.two_tone, "one of the seven two-tone patterns (1 to 7)")
        ->type_name("N")
        ->check(CLI::Range(1, 7).description(""));
    command.add_flag("--wavy-text", state.wavy_text, "the sup/sub wave alone, without colours");
    command.add_option("--style", state.style,
                       "wrap the line in the style's tags, as the main window does: normal, "
                       "bold, italic, underline or strike")
        ->type_name("NAME")
        ->check(CLI::IsMember({"normal", "bold", "italic", "underline", "strike"})
                    .description(""));
}

void AddTextArgument(CLI::App& command, ParseState& state, const std::string& description) {
    command.add_option("TEXT", state.positional, description)->type_name("");
}

void FillFade(CLI::App& fade, ParseState& state) {
    fade.footer(std::string(kFadeDescription) + "\n\n" + kFadeFooter + "\n\n" + kFormatsHelp +
                FormatList() + kAnsiFormatNote);
    AddFadeOptions(fade, state);
    AddBlendOptions(fade, state);
    AddFormatOptions(fade, state);
    AddHtmlOption(fade, state);
    AddEncodingOption(fade, state);
    AddShowOption(fade, state);
    AddTextArgument(fade, state, "the line to fade; none: every line of standard input");
}

void FillAnnounce(CLI::App& announce, ParseState& state) {
    announce.footer(kAnnounceDescription);
    AddFormatOptions(announce, state);
    AddHtmlOption(announce, state);
    AddEncodingOption(announce, state);
    AddShowOption(announce, state);
    AddTextArgument(announce, state, "the line; none: every line of standard input");
}

void FillSend(CLI::App& send, ParseState& state) {
    send.footer(std::string(kSendDescription) + "\n\n" + kSendFooter + "\n" + kExitStatusHelp);
    AddFadeOptions(send, state);
    AddBlendOptions(send, state);
    AddEncodingOption(send, state);
    AddTimeoutOption(send, state);
    AddTextArgument(send, state, "the line to send");
}

void FillText(CLI::App& text, ParseState& state) {
    text.footer(std::string(kTextDescription) + "\n\n" + kTextFooter);
    text.add_flag("--list", state.options.list, "name the operations");
    AddHtmlOption(text, state);
    AddEncodingOption(text, state);
    AddShowOption(text, state);
    text.add_option("OPERATION", state.positional,
                    "the operation, its own arguments, then the text (none: every line of "
                    "standard input)")
        ->type_name("");
}

// The fade commands; each one's options are built only when the arguments name it (or
// name no command).
void AddFadeCommands(CLI::App& app, ParseState& state) {
    struct FadeCommand {
        const char* name;
        const char* description;
        void (*fill)(CLI::App&, ParseState&);
    };
    for (const FadeCommand& command : {
             FadeCommand{"fade", "print a faded line (or fade every line of standard input)",
                         FillFade},
             FadeCommand{"announce", "print the announcement markup of a line", FillAnnounce},
             FadeCommand{"send", "fade a line and send it into the chat room", FillSend},
             FadeCommand{"text", "restyle text (text --list names the operations)", FillText},
         }) {
        CLI::App* added = app.add_subcommand(command.name, command.description);
        if (state.Wants(command.name)) command.fill(*added, state);
    }
}

// The checks across options of the fade commands, after parsing.
std::string FinishFadeCommand(ParseState& state) {
    Options& options = state.options;
    if (!state.colors.empty()) {
        std::string error;
        const auto colors = ParseColorList(state.colors, error);
        if (!colors) return error;
        options.colors = *colors;
    }
    const int fixed = (state.preset > 0) + (state.two_tone > 0) + !state.palette.empty() +
                      state.wavy_text;
    if (fixed > 1) return "choose one fade at a time";
    if (fixed == 1 && (!options.colors.empty() || options.wavy)) {
        return "--colors and --wavy go with the colour fade, not with a fixed fade";
    }
    if (state.preset > 0) {
        options.fade = FadeKind::kPreset;
        options.row = state.preset;
    } else if (state.two_tone > 0) {
        options.fade = FadeKind::kTwoTone;
        options.row = state.two_tone;
    } else if (!state.palette.empty()) {
        options.fade = FadeKind::kPalette;
        options.palette = state.palette;
    } else if (state.wavy_text) {
        options.fade = FadeKind::kWavyText;
    }
    if (options.colors.empty()) options.colors = DefaultColors();
    options.style = StyleNamed(state.style);
    options.show = ShowNamed(state.show);
    if (std::string error = FinishFormatOptions(state); !error.empty()) return error;

    std::vector<std::string>& positional = state.positional;
    if (options.command == Command::kText) {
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
    if (options.command == Command::kSend && !options.text) return "send needs the TEXT to send";
    return {};
}

// --- the whole command line -----------------------------------------------------------

std::unique_ptr<CLI::App> BuildCommandLine(ParseState& state, const std::string& named) {
    state.named = named;
    auto app = std::make_unique<CLI::App>(kProgramDescription, "lumivex-cli");
    app->require_subcommand(1);
    app->footer(std::string(kMainFooter) + "\n" + kExitStatusHelp);
    const auto formatter = app->get_formatter();
    formatter->column_width(30);
    formatter->label("SUBCOMMAND", "COMMAND");
    formatter->label("SUBCOMMANDS", "COMMANDS");
    formatter->label("Subcommands", "Commands");
    AddFadeCommands(*app, state);
    AddRoomCommands(*app, state);
    AddNavigationCommands(*app, state);
    AddMailCommands(*app, state);
    AddAccountCommands(*app, state);
    // The commands after the options in the help, as the user looks for them there.
    for (CLI::App* command : app->get_subcommands({})) {
        if (!command->get_subcommands({}).empty()) command->group("Client commands");
        else command->group("Fade commands");
    }
    return app;
}

CLI::App* SubcommandNamed(CLI::App& parent, const std::string& name) {
    for (CLI::App* command : parent.get_subcommands({})) {
        if (command->check_name(name)) return command;
    }
    return nullptr;
}

bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

std::string CommandNames(CLI::App& group) {
    std::string names;
    for (const CLI::App* command : group.get_subcommands({})) {
        names += (names.empty() ? "" : ", ") + command->get_name();
    }
    return names;
}

// Checks the command words before CLI11 reads the rest, for messages that name what is
// wrong: "unknown command", "mailbox needs a command: ...".
std::string CheckCommandWords(CLI::App& app, const std::vector<std::string>& arguments) {
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") return {};
    if (IsOption(first)) return "unknown option \"" + first + "\" (try: lumivex-cli --help)";
    CLI::App* command = SubcommandNamed(app, first);
    if (command == nullptr) {
        return "unknown command \"" + first + "\" (try: lumivex-cli --help)";
    }
    if (command->get_subcommands({}).empty()) return {};
    const bool help_asked = std::any_of(arguments.begin(), arguments.end(), [](const auto& a) {
        return a == "--help" || a == "-h";
    });
    if (arguments.size() < 2 || IsOption(arguments[1])) {
        if (help_asked) return {};
        return first + " needs a command: " + CommandNames(*command) + " (try: lumivex-cli " +
               first + " --help)";
    }
    if (SubcommandNamed(*command, arguments[1]) == nullptr) {
        return "unknown " + first + " command \"" + arguments[1] + "\" (" + first +
               " commands: " + CommandNames(*command) + ")";
    }
    return {};
}

// The deepest command CLI11 chose ("list" for "mailbox list"), and its words.
const CLI::App* ChosenCommand(const CLI::App& app, std::string& words) {
    const CLI::App* current = &app;
    for (;;) {
        const auto chosen = current->get_subcommands();
        if (chosen.empty()) return current;
        current = chosen.front();
        words += (words.empty() ? "" : " ") + current->get_name();
    }
}

Command CommandNamed(const std::string& name) {
    if (name == "fade") return Command::kFade;
    if (name == "announce") return Command::kAnnounce;
    if (name == "send") return Command::kSend;
    if (name == "text") return Command::kText;
    return Command::kClient;
}

ParseResult Fail(std::string message, std::string usage = {}) {
    return ParseResult{std::nullopt, std::move(message), std::move(usage), {}};
}

std::optional<Encoding> EncodingNamed(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return name.starts_with("utf") ? Encoding::kUtf8 : Encoding::kWindows1252;
}

}  // namespace

std::vector<ColorValue> DefaultColors() {
    // Crimson, amber, green and blue: a rainbow-like run that reads on white and black.
    return {*ParseChatColor("FF0033"), *ParseChatColor("FF9900"), *ParseChatColor("33CC33"),
            *ParseChatColor("3366FF")};
}

std::optional<ColorValue> ParseChatColor(const std::string& text) {
    std::string digits = text;
    if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
    if (digits.size() != 6) return std::nullopt;
    int channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto high = HexDigit(digits[2 * i]);
        const auto low = HexDigit(digits[2 * i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i] = *high * 16 + *low;
    }
    return ComposeColor(channels[0], channels[1], channels[2]);
}

const char* OpeningTag(Style style) {
    switch (style) {
        case Style::kBold: return "<b>";
        case Style::kItalic: return "<i>";
        case Style::kUnderline: return "<u>";
        case Style::kStrike: return "<s>";
        case Style::kNormal: break;
    }
    return "";
}

const char* ClosingTag(Style style) {
    switch (style) {
        case Style::kBold: return "</b>";
        case Style::kItalic: return "</i>";
        case Style::kUnderline: return "</u>";
        case Style::kStrike: return "</s>";
        case Style::kNormal: break;
    }
    return "";
}

ParseResult ParseArguments(const std::vector<std::string>& given) {
    std::vector<std::string> arguments = given;
    // "help COMMAND..." is "COMMAND... --help".
    if (!arguments.empty() && arguments.front() == "help") {
        arguments.erase(arguments.begin());
        arguments.push_back("--help");
    }
    if (!arguments.empty() && arguments.front() == "--version") {
        if (arguments.size() > 1) return Fail("--version takes nothing after it");
        Options options;
        options.version = true;
        return ParseResult{options, {}, {}, {}};
    }
    ParseState state;
    const std::string named =
        arguments.empty() || IsOption(arguments.front()) ? std::string() : arguments.front();
    const std::unique_ptr<CLI::App> app = BuildCommandLine(state, named);
    if (given.empty()) return Fail("no command given", app->help());
    if (const std::string error = CheckCommandWords(*app, arguments); !error.empty()) {
        return Fail(error);
    }
    ShowAlone(arguments);

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        Options options;
        options.help = true;
        return ParseResult{options, {}, {}, app->help()};
    } catch (const CLI::CallForAllHelp&) {
        Options options;
        options.help = true;
        return ParseResult{options, {}, {}, app->help("", CLI::AppFormatMode::All)};
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }

    for (const auto& [a, b] : state.exclusive) {
        if (a->count() > 0 && b->count() > 0) {
            return Fail("give " + a->get_name() + " or " + b->get_name() + ", not both");
        }
    }
    std::string words;
    const CLI::App* chosen = ChosenCommand(*app, words);
    Options& options = state.options;
    options.command = CommandNamed(words.substr(0, words.find(' ')));
    options.encoding = EncodingNamed(state.encoding);
    options.limit.duration = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(state.timeout_seconds));
    if (options.command != Command::kClient) {
        if (std::string error = FinishFadeCommand(state); !error.empty()) return Fail(error);
        return ParseResult{options, {}, {}, {}};
    }
    const auto leaf = state.leaves.find(chosen);
    if (leaf == state.leaves.end()) return Fail("unknown command \"" + words + "\"");
    ClientRequest& request = options.client;
    request.action = leaf->second.action;
    request.command = words;
    request.limit = options.limit;
    if (leaf->second.finish) {
        if (std::string error = leaf->second.finish(request); !error.empty()) {
            return Fail(words + ": " + error);
        }
    }
    return ParseResult{options, {}, {}, {}};
}

}  // namespace lumivex::cli
