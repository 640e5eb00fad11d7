// The parse of a command line built from a table of commands: the check of the command
// words, CLI11's parse, and the checks of the command chosen.
#include "command_parse.h"

#include <algorithm>
#include <memory>

#include "common/exit_status.h"
#include "fades/fade_command_line.h"
#include "main_help.h"

namespace lumivex::cli {
namespace {

// --- the whole command line -----------------------------------------------------------

// CLI11 reads a word of a many-word argument written "[a,b]" as a list of two; people's
// text ("[SERVER RESTART]") is taken as written. Each such argument then takes words one
// at a time, as many as are given, and none is split.
void TakeWordsAsWritten(CLI::App& command) {
    for (CLI::Option* option : command.get_options()) {
        if (!option->get_positional() || !option->get_allow_extra_args()) continue;
        option->allow_extra_args(false)
            ->expected(CLI::detail::expected_max_vector_size, CLI::detail::expected_max_vector_size)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    for (CLI::App* sub : command.get_subcommands({})) TakeWordsAsWritten(*sub);
}

std::unique_ptr<CLI::App> BuildCommandLine(ParseState& state, const AddCommands& add_commands,
                                           const std::string& named) {
    state.named = named;
    auto app = std::make_unique<CLI::App>(kProgramDescription, "lumivex-cli");
    app->require_subcommand(1);
    app->footer(std::string(kMainFooter) + "\n" + kExitStatusHelp);
    const auto formatter = app->get_formatter();
    formatter->column_width(30);
    formatter->label("SUBCOMMAND", "COMMAND");
    formatter->label("SUBCOMMANDS", "COMMANDS");
    formatter->label("Subcommands", "Commands");
    add_commands(*app, state);
    TakeWordsAsWritten(*app);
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

CommandParse Fail(std::string message, std::string usage = {}) {
    CommandParse failed;
    failed.error = std::move(message);
    failed.usage = std::move(usage);
    return failed;
}

}  // namespace

CommandParse ParseCommands(const std::vector<std::string>& given, const AddCommands& add_commands) {
    std::vector<std::string> arguments = given;
    ParseState state;
    const std::string named =
        arguments.empty() || IsOption(arguments.front()) ? std::string() : arguments.front();
    const std::unique_ptr<CLI::App> app = BuildCommandLine(state, add_commands, named);
    if (given.empty())
        return Fail("no command given", app->help());
    if (const std::string error = CheckCommandWords(*app, arguments); !error.empty()) {
        return Fail(error);
    }
    ShowAlone(arguments);

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    CommandParse parsed;
    try {
        app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        parsed.help = app->help();
        return parsed;
    } catch (const CLI::CallForAllHelp&) {
        parsed.help = app->help("", CLI::AppFormatMode::All);
        return parsed;
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }

    for (const auto& [a, b] : state.exclusive) {
        if (a->count() > 0 && b->count() > 0) {
            return Fail("give " + a->get_name() + " or " + b->get_name() + ", not both");
        }
    }
    const CLI::App* command = ChosenCommand(*app, parsed.words);
    const auto finish = state.finish.find(command);
    if (finish == state.finish.end())
        return Fail("unknown command \"" + parsed.words + "\"");
    if (std::string error = finish->second(); !error.empty()) {
        // A command of a group names itself; a fade command is its one word.
        return Fail(command->get_parent() == app.get() ? error : parsed.words + ": " + error);
    }
    parsed.chosen = true;
    parsed.json = state.json;
    parsed.limit = state.ChosenLimit();
    parsed.encoding = state.ChosenEncoding();
    return parsed;
}

}  // namespace lumivex::cli
